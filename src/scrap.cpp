/*
 * Runs extraction rules over a parsed page and prints the matching as it goes. For a record,
 * context elements are chosen first, by tag and then by attribute; targets are searched below each
 * context, and accepted texts are appended to that record's `content`. The tree is only read, so
 * the records carry all the results. Running the same records again adds to what they hold.
 */
#include "scrap.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/call_chain.h"
#include "base/output.h"
#include "base/text.h"
#include "html/markup_text.h"

namespace {

std::string list_form(const std::vector<std::string>& texts) {
    std::string form = "@[";
    for (const std::string& text : texts) {
        // Compares addresses, not values, so equal texts still get their separator: two texts "a"
        // give @["a", "a"], and an empty list gives @[].
        if (&text != &texts.front()) form += ", ";
        form += quoted_text(text);
    }
    return form + "]";
}

// Prints why `candidate` is a context element or is not.
bool is_context(const Entry& record, const HtmlNode& candidate) {
    write_line({std::to_string(candidate.children.size())});
    if (candidate.attributes.empty()) {
        write_line({"no attributes on this tag"});
        return false;
    }
    const std::optional<std::string_view> value =
        find_attribute(candidate, record.html_context_attrs);
    if (!value) {
        write_line({"c.attrs does not have the key: ", record.html_context_attrs});
        return false;
    }
    write_line({"c.attrs[key]: ", *value});
    // Without a key, carrying the attribute is enough, whatever its value.
    if (record.html_context_key.empty()) return true;

    // The key may stand anywhere in the value: "item" matches the class "big-items".
    const bool matches = contains(*value, record.html_context_key);
    write_line({matches ? "context_key_ MATCH" : "key does NOT match"});
    return matches;
}

Elements select_contexts(const Entry& record, const HtmlNode& root) {
    Elements candidates = find_descendants(root, record.html_context_tag);
    // `html_context_key` is looked at only together with an attribute name. Without one the tag
    // alone decides, and nothing is printed about the candidates.
    if (record.html_context_attrs.empty()) return candidates;

    write_line({std::to_string(candidates.size())});
    Elements contexts;
    for (const HtmlNode* candidate : candidates) {
        if (is_context(record, *candidate)) contexts.push_back(candidate);
    }
    return contexts;
}

// Appends the target's inner text if it contains `contains_string`. Both callers make sure that
// this is set, and pass the wording that tells their two cases apart in the output.
void select_by_text(Entry& record, const HtmlNode& target, std::string_view label,
                    std::string_view match_line) {
    std::string text = inner_text(target);
    write_line({label, text});
    if (!contains(text, record.contains_string)) return;
    write_line({match_line});
    record.content.push_back(std::move(text));
}

void select_by_attribute(Entry& record, const HtmlNode& target) {
    const std::optional<std::string_view> value = find_attribute(target, record.aattrs);
    if (!value) return;
    write_line({"found key [", record.aattrs, "] in : ", markup_text(target)});
    write_line({"value: ", *value});

    // The order of these tests sets the precedence. With `contains_string` set, `attrs_key` is
    // ignored and the inner text decides; with neither, the attribute's value is the result; with
    // `attrs_key` alone, the value is tested but the inner text is taken.
    if (!record.contains_string.empty()) {
        select_by_text(record, target, " and string(innerText): ", "ATTRS MATCH");
    } else if (record.attrs_key.empty()) {
        // Makes a string of its own from the view, so that the record doesn't depend on the tree.
        record.content.emplace_back(*value);
    } else if (contains(*value, record.attrs_key)) {
        write_line({"KEY_MATCH"});
        record.content.push_back(inner_text(target));
    }
}

void select_targets(Entry& record, const HtmlNode& context) {
    // Nothing filters out repeats: a target found below two of the contexts is appended once for
    // each.
    for (const HtmlNode* target : find_descendants(context, record.html_tag)) {
        if (!record.aattrs.empty()) {
            select_by_attribute(record, *target);
        } else if (!record.contains_string.empty()) {
            select_by_text(record, *target, " string(innerText): ", "PATTERN MATCH");
        }
    }
}

void collect_whole_contexts(Entry& record, const Elements& contexts) {
    write_line({"No html_tag specified, return whole context as string"});
    for (const HtmlNode* context : contexts) record.content.push_back(inner_text(*context));
}

}  // namespace

std::string text_form(const Entry& record) {
    std::string form = "(name: " + quoted_text(record.name);
    form += ", html_tag: " + quoted_text(record.html_tag);
    form += ", html_context_tag: " + quoted_text(record.html_context_tag);
    form += ", html_context_attrs: " + quoted_text(record.html_context_attrs);
    form += ", html_context_key: " + quoted_text(record.html_context_key);
    form += ", contains_string: " + quoted_text(record.contains_string);
    form += ", aattrs: " + quoted_text(record.aattrs);
    form += ", attrs_key: " + quoted_text(record.attrs_key);
    form += ", content: " + list_form(record.content);
    return form + ", getInline: " + (record.getInline ? "true" : "false") + ")";
}

void getEntryFromHtml(std::vector<Entry>& records, const HtmlNode& root) {
    const CallFrame frame(__func__);
    for (std::size_t index = 0; index < records.size(); ++index) {
        Entry& record = records[index];
        // Printed before the matching, so the content shown is what the record held on entry. The
        // index counts from 0.
        write_line({"descriptor ", std::to_string(index), " content: ", text_form(record)});
        const Elements contexts = select_contexts(record, root);
        if (record.html_tag.empty()) {
            collect_whole_contexts(record, contexts);
            // Leaves the whole pass, not just this record. If the second of three records has no
            // `html_tag`, the third is neither printed nor run.
            return;
        }
        for (const HtmlNode* context : contexts) select_targets(record, *context);
    }
}
