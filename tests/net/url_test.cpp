#include "net/url.h"

#include "support/outcome.h"

namespace {

std::string parts_of(const std::string& address) {
    const Url url = split_url(address);
    return url.origin.scheme + "|" + url.origin.host + "|" + url.origin.port + "|" + url.path +
           "|" + url.query;
}

TEST(Url, DelimitersCountOnlyInTheirOwnPart) {
    const Cases cases = {
        {"https://a.example/x/y?p=2#top", "https|a.example||/x/y|p=2"},
        {"HTTP://a.example:81?q=/:@?", "HTTP|a.example|81||q=/:@?"},
        {"https://me:p@ss@a.example/@x#?y", "https|a.example||/@x|"},
        {"https://[::1]:8443/", "https|::1|8443|/|"},
        {"//a.example/x", "|a.example||/x|"},
        {"/go?to=http://b.example", "|||/go|to=http://b.example"},
        {"next/a:b", "|||next/a:b|"},
        {"", "||||"},
    };
    expect_outcomes(parts_of, cases);
}

TEST(Url, SchemeDecidesOnTlsAndTheDefaultPort) {
    const auto transport_of = [](const std::string& address) {
        const Origin origin = split_url(address).origin;
        return (uses_tls(origin) ? "TLS " : "TCP ") + std::to_string(port_number(origin));
    };
    const Cases cases = {
        {"https://a.example/", "TLS 443"},
        {"HTTPS://a.example/", "TLS 443"},
        {"http://a.example/", "TCP 80"},
    };
    expect_outcomes(transport_of, cases);
}

}  // namespace
