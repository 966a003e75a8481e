// An HTTP/1.1 client that can GET a page. It has no time-out and uses no proxy.
#pragma once

#include <string>
#include <string_view>

#include "net/connection.h"
#include "net/openssl.h"
#include "net/url.h"

struct HttpClient {
    std::string user_agent;
    int most_redirects = 0;
    SSL_CTX* tls_context = nullptr;  // borrowed; serves every "https" address

    Connection connection{};  // kept for as long as requests go to `origin`
    Origin origin{};
};

// The body of the final response to a GET of `address`. Once `most_redirects` have been followed,
// the next response is final whatever its status.
//
// Fails with `HttpRequestError` on a final status from 400 to 599, with `ValueError` on an address
// without a scheme, and as connecting and `read_response` do.
std::string fetch_page(HttpClient& client, std::string_view address);

// Ends the connection that `client` holds, if any. The next fetch opens a new one.
void close_client(HttpClient& client);
