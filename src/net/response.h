#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "net/connection.h"

struct Response {
    bool is_http_1_0 = false;
    int status_code = 0;
    std::string status_text;  // the code and the reason phrase, as the server sent them
    std::map<std::string, std::string, std::less<>> headers;  // lower-case name to first value
    std::string body;
};

// The first value of header `name`, given in lower case; empty if there is none.
std::string_view header_value(const Response& response, std::string_view name);

// Reads the next final response, passing over interim (1xx) ones, and closes `connection` if the
// response ends it. Trailers after a chunked body are left unread.
//
// Fails with `ProtocolError` on a response that is malformed or cut short, with `ValueError`,
// `IndexError` or `RangeError` on a bad number in it, and as `connection` does.
Response read_response(Connection& connection);
