#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Where requests go. The parts are as the address wrote them; one that it lacks is empty.
struct Origin {
    std::string scheme;
    std::string host;  // an IPv6 address without its brackets
    std::string port;

    bool operator==(const Origin&) const = default;
};

// Whether the scheme is "https", in any letter case. Every other scheme means plain TCP.
bool uses_tls(const Origin& origin);

// The port that `origin` names, or else 443 with TLS and 80 without. Fails with `ValueError` or
// `RangeError` if what it names is no port.
std::uint16_t port_number(const Origin& origin);

struct Url {
    Origin origin;
    std::string path;
    std::string query;  // without its "?"
};

// Splits any text as "scheme://user@host:port/path?query#fragment", where each part may be missing.
// Nothing is checked or decoded. The user and the fragment, which no request holds, are dropped.
Url split_url(std::string_view address);
