// Any page is parsed and extracted from, or ends in one of the two failures that a page can cause.

#include <cstdint>
#include <cstdlib>

#include "base/failure.h"
#include "html/parser.h"
#include "scrap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Entry> records = {
        {.html_tag = "p", .html_context_tag = "div", .aattrs = "class", .attrs_key = "css"},
        {.html_tag = "b", .html_context_tag = "p", .contains_string = "x"},
        {.html_context_tag = "script", .html_context_attrs = "type", .html_context_key = "json"},
    };
    Arena arena;
    try {
        getEntryFromHtml(records, parse_html({reinterpret_cast<const char*>(data), size}, arena));
    } catch (const Failure& failure) {
        if (failure.kind != FailureKind::CallDepthLimit &&
            failure.kind != FailureKind::AssertionError) {
            std::abort();
        }
    }
    return 0;
}
