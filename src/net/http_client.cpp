#include "net/http_client.h"

#include <utility>

#include "base/call_chain.h"
#include "base/failure.h"
#include "base/text.h"
#include "net/response.h"

namespace {

Connection open_connection(const Origin& origin, SSL_CTX* tls_context) {
    Socket socket = connect_socket(origin.host, port_number(origin));
    if (!uses_tls(origin)) return Connection(std::move(socket));
    TlsSession tls = start_tls(tls_context, socket, origin.host);
    return Connection(std::move(socket), std::move(tls));
}

void connect_client(HttpClient& client, const Origin& origin) {
    if (client.connection.is_open() && client.origin == origin) return;
    close_client(client);
    client.connection = open_connection(origin, client.tls_context);
    client.origin = origin;
}

std::string request_target(const Url& url) {
    const std::string path = url.path.starts_with('/') ? url.path : "/" + url.path;
    return url.query.empty() ? path : path + "?" + url.query;
}

std::string host_header(const Origin& origin) {
    const std::string host = contains(origin.host, ":") ? "[" + origin.host + "]" : origin.host;
    return origin.port.empty() ? host : host + ":" + origin.port;
}

std::string request_text(const Url& url, const std::string& user_agent) {
    std::string request = "GET " + request_target(url) + " HTTP/1.1\r\n";
    request += "Host: " + host_header(url.origin) + "\r\n";
    request += "Connection: Keep-Alive\r\n";
    request += "user-agent: " + user_agent + "\r\n";
    return request + "\r\n";
}

Response get(HttpClient& client, const Url& url) {
    if (url.origin.scheme.empty()) fail(FailureKind::ValueError, "No uri scheme supplied.");
    connect_client(client, url.origin);
    client.connection.send(request_text(url, client.user_agent));
    return read_response(client.connection);
}

bool is_redirect(const Response& response) {
    const int code = response.status_code;
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// A path is never resolved against the previous one: from "/a/b", the location "c" leads to "/c".
Url redirect_target(const Response& redirect, const Url& previous) {
    const std::string_view location = header_value(redirect, "location");
    if (location.empty()) fail(FailureKind::ProtocolError, "location header expected");
    Url next = split_url(location);
    if (next.origin.host.empty() && !next.path.empty()) next.origin = previous.origin;
    return next;
}

}  // namespace

std::string fetch_page(HttpClient& client, std::string_view address) {
    const CallFrame frame(__func__);
    Url url = split_url(address);
    Response response = get(client, url);
    for (int followed = 0; followed < client.most_redirects && is_redirect(response); ++followed) {
        url = redirect_target(response, url);
        response = get(client, url);
    }
    if (response.status_code >= 400) fail(FailureKind::HttpRequestError, response.status_text);
    return std::move(response.body);
}

void close_client(HttpClient& client) {
    const CallFrame frame(__func__);
    client.connection.close();
}
