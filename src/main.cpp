// The run, from top to bottom.

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/arena.h"
#include "base/call_chain.h"
#include "base/failure.h"
#include "base/huge_pages.h"
#include "base/output.h"
#include "base/signals.h"
#include "base/text.h"
#include "html/parser.h"
#include "json/reader.h"
#include "json/writer.h"
#include "json_walk.h"
#include "net/http_client.h"
#include "net/openssl.h"
#include "net/tls_context.h"
#include "scrap.h"
#include "site.h"

namespace {

// The run-wide values, in the order in which they are set. Each is set once.
HttpClient client;
std::string url;
std::string html;
HtmlNode node;
std::vector<Entry> entry;
std::string jsonString;
JsonValue jsonNode;

Arena trees;  // holds what lies below `node` and `jsonNode`

void create_client() {
    // Kept until the process ends, which is quicker than releasing all its certificates.
    static SSL_CTX* const default_tls_context = make_tls_context(ca_locations()).release();
    client = {
        .user_agent = "listing-scraper/" PROJECT_VERSION,
        .most_redirects = 5,
        .tls_context = default_tls_context,
    };
}

void load_page() {
    const CallFrame frame(__func__);
    write_line({"URL:"});
    url = page_address();
    write_line({"given url is: ", url});
    html = fetch_page(client, url);
    node = parse_html(html, trees);
}

void extract_texts() {
    const CallFrame frame(__func__);
    entry.push_back({
        .name = "test",
        .html_tag = "p",
        .html_context_tag = "div",
        .html_context_attrs = "class",
        .html_context_key = "css-19re50j",
        .aattrs = "class",
        .attrs_key = "css-svet6u",
    });
    entry.push_back({
        .name = "script-json",
        .html_context_tag = "script",
        .html_context_attrs = "type",
        .html_context_key = "application/json",
    });
    write_line({"###########"});
    getEntryFromHtml(entry, node);
}

void trace_embedded_json() {
    const CallFrame frame(__func__);
    const std::vector<std::string>& scripts = entry[1].content;
    require_index(0, scripts.size());
    jsonString = replace_whole_word(scripts[0], R"(\",by = r")", "");
    jsonNode = decode_json(jsonString, trees);
    main_loop(jsonNode, 0, "resultItems", "");
}

// Each step is the key of an entry or the position of an element.
void print_pick(auto... steps) {
    const CallFrame frame(__func__);
    const JsonValue* value = &jsonNode;
    ((value = &step_into(*value, steps)), ...);
    write_line({"node fields: ", compact_json(*value)});
}

void clean_up() {
    jsonNode = {};
    jsonString.clear();
    entry.clear();
    node = {};
    trees.release();
    close_client(client);
}

void run() {
    const CallFrame frame(__func__);
    create_client();
    // No destructor can do the clean-up: a failure of its own must replace the one under way.
    try {
        load_page();
        extract_texts();
        trace_embedded_json();
        print_pick("props", "pageProps", "initialResultData", "resultItems", 1U, "Title");
        print_pick("props", "pageProps", "initialResultData", "adIds", 0U);
    } catch (...) {
        clean_up();
        throw;
    }
    clean_up();
    require_no_lost_output();
}

}  // namespace

int main() {
    install_signal_handlers();
    try {
        const CallFrame frame(__func__);
        load_openssl();
        prefer_huge_pages();
        run();
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        report_failure(failure);
    } catch (const std::bad_alloc&) {
        report_failure({FailureKind::MemoryError, "out of memory", {__func__}});
    }
    return EXIT_FAILURE;
}
