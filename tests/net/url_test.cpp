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

}  // namespace
