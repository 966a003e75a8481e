/*
 * Splits an address from left to right with a cursor: scheme, authority, path, query. Missing
 * parts come out empty and malformed text is not rejected; the port stays text until `port_number`
 * reads it and checks its range.
 */
#include "net/url.h"

#include "base/ascii.h"
#include "base/cursor.h"
#include "base/failure.h"
#include "base/text.h"

namespace {

std::string_view take_until_one_of(Cursor& input, std::string_view delimiters) {
    return input.take_until([&](char c) { return is_one_of(c, delimiters); });
}

bool is_scheme_byte(char c) {
    return is_letter(c) || is_digit(c) || is_one_of(c, "+-.");
}

std::string_view take_scheme(Cursor& input) {
    // Works on a copy, so that `input` stays put if no colon follows. In "localhost:80/x" the
    // scheme is "localhost" and the path "80/x", as no "//" comes between.
    Cursor ahead = input;
    const std::string_view scheme = ahead.take_while(is_scheme_byte);
    if (scheme.empty() || !ahead.skip(":")) return {};
    input = ahead;
    return scheme;
}

std::string_view without_user(std::string_view authority) {
    // The last "@" counts: "a@b@host" gives "host".
    const std::size_t at = authority.rfind('@');
    return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

Origin take_origin(Cursor& input) {
    Origin origin;
    origin.scheme = take_scheme(input);
    if (!input.skip("//")) return origin;

    Cursor authority(without_user(take_until_one_of(input, "/?#")));
    // "[::1]:8080" is read up to "]", as its colons belong to the host. The colon after the
    // bracket is then skipped, leaving "8080".
    origin.host = authority.take_terminated_by(authority.skip("[") ? "]" : ":");
    authority.skip(":");
    origin.port = authority.rest();
    return origin;
}

}  // namespace

bool uses_tls(const Origin& origin) {
    return equals_ignoring_case(origin.scheme, "https");
}

std::uint16_t port_number(const Origin& origin) {
    if (origin.port.empty()) return uses_tls(origin) ? 443 : 80;
    // Parsed into 64 bits, so that 65536 reaches the range check whole instead of being cut to 0
    // by the cast.
    const auto port = require_integer<std::int64_t>(origin.port);
    require_range(port, 0, UINT16_MAX);
    return static_cast<std::uint16_t>(port);
}

Url split_url(std::string_view address) {
    Cursor input(address);
    Url url;
    url.origin = take_origin(input);
    url.path = take_until_one_of(input, "?#");
    // Skipped only directly after the path: in "a#b?c" the "?" belongs to the fragment, and the
    // query stays empty.
    if (input.skip("?")) url.query = input.take_terminated_by("#");
    return url;
}
