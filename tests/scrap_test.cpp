#include "scrap.h"

#include "html/parser.h"
#include "support/outcome.h"

namespace {

using Texts = std::vector<std::string>;

std::string descriptor(int index, const Entry& record) {
    return "descriptor " + std::to_string(index) + " content: " + text_form(record) + "\n";
}

std::string account_of(std::vector<Entry>& records, const std::string& page) {
    Arena arena;
    return printed_by([&] { getEntryFromHtml(records, parse_html(page, arena)); });
}

struct Extraction {
    Entry record;
    std::string lines;  // after the descriptor
    Texts content;
};

void expect_extractions(const std::string& page, const std::vector<Extraction>& rows) {
    for (const Extraction& row : rows) {
        std::vector<Entry> records = {row.record};
        EXPECT_EQ(account_of(records, page), descriptor(0, row.record) + row.lines);
        EXPECT_EQ(records[0].content, row.content) << text_form(row.record);
    }
}

TEST(Entry, TextFormShowsAllTenFieldsOnOneLine) {
    EXPECT_EQ(text_form({"a\n", "b", "c", "d", "e", "f", "g", "h", {"1'200", ""}, true}),
              R"((name: "a\n", html_tag: "b", html_context_tag: "c", html_context_attrs: "d", )"
              R"(html_context_key: "e", contains_string: "f", aattrs: "g", attrs_key: "h", )"
              R"(content: @["1\'200", ""], getInline: true))");
}

TEST(Extraction, ContextSelectionExplainsEachCandidate) {
    const std::string whole = "No html_tag specified, return whole context as string\n";
    const std::vector<Extraction> rows = {
        {{.html_context_tag = "d"}, whole, {"ab", "b", "", "c", ""}},
        {{.html_context_tag = "D", .html_context_attrs = "k"}, "0\n" + whole, {}},
        {{.html_context_tag = "d", .html_context_attrs = "k"},
         "5\n2\nno attributes on this tag\n"
         "1\nc.attrs[key]: a key b\n"
         "0\nc.attrs does not have the key: k\n"
         "3\nc.attrs[key]: KEY\n"
         "0\nc.attrs[key]: \n" +
             whole,
         {"b", "c", ""}},
        {{.html_context_tag = "d", .html_context_attrs = "k", .html_context_key = "key"},
         "5\n2\nno attributes on this tag\n"
         "1\nc.attrs[key]: a key b\ncontext_key_ MATCH\n"
         "0\nc.attrs does not have the key: k\n"
         "3\nc.attrs[key]: KEY\nkey does NOT match\n"
         "0\nc.attrs[key]: \nkey does NOT match\n" +
             whole,
         {"b"}},
    };
    // The outermost "d" is the root, which is never a candidate.
    expect_extractions(
        "<d k=key><d >a<d k='a key b'>b</d></d><d K=key></d>"
        "<d k=KEY><!--d-->c<![CDATA[y]]></d><d k></d></d>",
        rows);
}

TEST(Extraction, TargetSelectionTakesOneBranchPerRule) {
    const auto rule = [](const char* contains_string, const char* aattrs, const char* attrs_key) {
        return Entry{.html_tag = "p",
                     .html_context_tag = "d",
                     .contains_string = contains_string,
                     .aattrs = aattrs,
                     .attrs_key = attrs_key};
    };
    const std::string flat = "found key [k] in : <p k=\"x\">a <b>flat</b></p>\nvalue: x\n";
    const std::string house = "found key [k] in : <p k=\"a y z\">house</p>\nvalue: a y z\n";
    const std::vector<Extraction> rows = {
        {rule("", "", "x"), "", {}},
        {rule("", "k", ""), flat + house, {"x", "a y z"}},
        {rule("", "k", "y"), flat + house + "KEY_MATCH\n", {"house"}},
        {rule("flat", "k", "y"),
         flat + " and string(innerText): a flat\nATTRS MATCH\n" + house +
             " and string(innerText): house\n",
         {"a flat"}},
        {rule("flat", "", "y"),
         " string(innerText): a flat\nPATTERN MATCH\n string(innerText): house\n"
         " string(innerText): Flat\n string(innerText): \n",
         {"a flat"}},
    };
    expect_extractions("<d><p k=x>a <b>flat</b><p k='a y z'>house<p K=y>Flat<p></p></d><p k=y>flat",
                       rows);
}

TEST(Extraction, TargetInNestedContextsIsTakenUnderEach) {
    const Entry record{.html_tag = "d", .html_context_tag = "d", .aattrs = "k"};
    std::vector<Entry> records = {record};
    account_of(records, "<r><d k=1><d k=2><d k=3></d></d><d k=4></d></d></r>");
    EXPECT_EQ(records[0].content, (Texts{"2", "3", "4", "3"}));
}

TEST(Extraction, PassEndsAfterTheFirstRecordWithoutATargetTag) {
    const Entry idle{.html_tag = "p", .html_context_tag = "none"};
    const Entry whole{.html_context_tag = "d", .content = {"old"}};
    std::vector<Entry> records = {idle, whole, whole};
    EXPECT_EQ(account_of(records, "<r><d>new"),
              descriptor(0, idle) + descriptor(1, whole) +
                  "No html_tag specified, return whole context as string\n");
    EXPECT_EQ(records[1].content, (Texts{"old", "new"}));
    EXPECT_EQ(records[2].content, Texts{"old"});
}

TEST(Extraction, RootThatIsNoElementFailsAfterTheDescriptor) {
    expect_extractions(
        "only text",
        {{{}, "AssertionError: check failed: the node is an element (it is a text)", {}}});
}

}  // namespace
