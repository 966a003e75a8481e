#pragma once

#include <string>
#include <string_view>

// Where requests go. The parts are as the address wrote them; one that it lacks is empty.
struct Origin {
    std::string scheme;
    std::string host;  // an IPv6 address without its brackets
    std::string port;

    bool operator==(const Origin&) const = default;
};

struct Url {
    Origin origin;
    std::string path;
    std::string query;  // without its "?"
};

// Splits any text as "scheme://user@host:port/path?query#fragment", where each part may be missing.
// Nothing is checked or decoded. The user and the fragment, which no request holds, are dropped.
Url split_url(std::string_view address);
