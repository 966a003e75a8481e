#include "json_walk.h"

#include <algorithm>
#include <string>

#include "base/call_chain.h"
#include "base/output.h"
#include "base/text.h"
#include "json/writer.h"

namespace {

// The keys that lead to a value, each after "][". The paths of a walk share one buffer and know
// whether they hold the filter, so a huge key is not copied and searched again for all below it.
struct Path {
    std::string& buffer;
    std::size_t length;
    bool holds_filter;
};

std::string_view text_of(Path path) {
    return std::string_view(path.buffer).substr(0, path.length);
}

// Valid until `path`, or one that leads to it, is extended again.
Path extended(Path path, std::string_view key, std::string_view filter) {
    path.buffer.erase(path.length).append("][").append(key);
    // A new occurrence of the filter may begin a little before the new key.
    const std::size_t from = path.length - std::min(path.length, filter.size());
    const bool found = path.holds_filter || path.buffer.find(filter, from) != std::string::npos;
    return {path.buffer, path.buffer.size(), found};
}

bool passes(std::string_view filter, Path path, std::string_view text) {
    return path.holds_filter || contains(text, filter);
}

void write_prefix(std::int64_t level, std::string_view tag) {
    for (std::int64_t step = 0; step <= level; ++step) write_plain({"    "});
    write_plain({std::to_string(level), tag});
}

void dbg_ml(std::int64_t level) {
    const CallFrame frame(__func__);
    write_prefix(level, "[main_loop]");
}

void dbg_dl(std::int64_t level) {
    const CallFrame frame(__func__);
    write_prefix(level, "[do_loop]");
}

void dbg_al(std::int64_t level) {
    const CallFrame frame(__func__);
    write_prefix(level, "[array_loop]");
}

void main_loop(const JsonValue& current, std::int64_t level, std::string_view filter, Path path);

// Visits an object that was found under `parent_key`.
void do_loop(const JsonValue& current, std::int64_t level, std::string_view filter, Path path,
             std::string_view parent_key) {
    const CallFrame frame(__func__);
    const Path own_path = extended(path, parent_key, filter);
    for (const auto& [key, child] : entries_of(current)) {
        const Path child_path = extended(own_path, key, filter);
        if (passes(filter, path, key)) {
            dbg_dl(level);
            write_plain({text_of(child_path), " [", kind_name(child), "] {", parent_key, "}"});
            if (holds<std::int64_t>(child)) write_plain({"(val: ", compact_json(child), ")"});
            write_plain({"\n"});
        }
        main_loop(child, level + 1, filter, child_path);
    }
}

// Visits an array. All its elements share one path, which holds no index.
void do_array_loop(const JsonValue& current, std::int64_t level, std::string_view filter, Path path,
                   std::string_view parent_key) {
    const CallFrame frame(__func__);
    const Path child_path = extended(path, parent_key, filter);
    for (std::size_t index = 0; const JsonValue& element : elements_of(current)) {
        if (passes(filter, path, string_value(element))) {
            dbg_al(level);
            write_line({"node : array_node_len: ", std::to_string(length_of(element)),
                        " ,subkind: ", kind_name(element), " mainkind: ", kind_name(current),
                        "seq[", std::to_string(index), "] path:", text_of(path),
                        " key:", parent_key});
        }
        main_loop(element, level + 1, filter, child_path);
        ++index;
    }
}

// Visits any value. All lines of an object come before any of its children's.
void main_loop(const JsonValue& current, std::int64_t level, std::string_view filter, Path path) {
    const CallFrame frame(__func__);
    if (length_of(current) == 0) return;
    if (holds<JsonArray>(current)) return do_array_loop(current, level + 1, filter, path, "");

    for (std::size_t index = 0; const auto& [key, value] : entries_of(current)) {
        if (passes(filter, path, key)) {
            dbg_ml(level);
            write_line({"element:seq[", std::to_string(index), "](key: ", quoted_text(key),
                        ", val: ", compact_json(value), ") path: ", text_of(path)});
        }
        ++index;
    }
    for (const auto& [key, value] : entries_of(current)) {
        if (holds<JsonObject>(value)) do_loop(value, level, filter, path, key);
        if (holds<JsonArray>(value)) do_array_loop(value, level + 1, filter, path, key);
    }
}

}  // namespace

void main_loop(const JsonValue& current, std::int64_t level, std::string_view filter,
               std::string_view path) {
    std::string buffer(path);
    main_loop(current, level, filter, Path{buffer, buffer.size(), contains(path, filter)});
}
