#include "net/response.h"

#include <optional>
#include <utility>

#include "base/call_chain.h"
#include "base/cursor.h"
#include "base/failure.h"
#include "base/text.h"

namespace {

constexpr std::size_t most_header_names = 10'000;

[[noreturn]] void fail_protocol(std::string message) {
    fail(FailureKind::ProtocolError, std::move(message));
}

std::string read_head_line(Connection& connection) {
    if (std::optional<std::string> line = connection.read_line()) return std::move(*line);
    connection.close();
    fail_protocol("Connection was closed before full request has been made");
}

Response parse_status_line(const std::string& line) {
    Cursor input(line);
    if (!equals_ignoring_case(input.take(5), "HTTP/")) {
        fail_protocol("invalid http version, `" + line + "`");
    }
    const std::string_view version = input.take(3);
    if (version != "1.1" && version != "1.0") fail_protocol("unsupported http version");

    Response response;
    response.is_http_1_0 = version == "1.0";
    response.status_text = without_leading_space(input.rest());
    return response;
}

void add_header(Response& response, std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) fail_protocol("invalid headers");
    response.headers.emplace(lower_case(line.substr(0, colon)),
                             without_trailing_space(without_leading_space(line.substr(colon + 1))));
    if (response.headers.size() > most_header_names) fail_protocol("too many headers");
}

int parse_status_code(std::string_view status_text) {
    constexpr std::size_t digits = 3;
    for (std::size_t index = 0; index < digits; ++index) require_index(index, status_text.size());
    const int code = require_integer<int>(status_text.substr(0, digits));
    require_range(code, 0, 599);
    return code;
}

Response read_head(Connection& connection) {
    const CallFrame frame(__func__);
    Response response = parse_status_line(read_head_line(connection));
    for (std::string line; !(line = read_head_line(connection)).empty();) {
        add_header(response, line);
    }
    response.status_code = parse_status_code(response.status_text);
    return response;
}

[[noreturn]] void fail_inside_chunks() {
    fail_protocol("Server terminated connection prematurely");
}

std::size_t read_chunk_size(Connection& connection) {
    const std::optional<std::string> line = connection.read_line();
    if (!line) fail_inside_chunks();
    const std::string_view digits = Cursor(*line).take_terminated_by(";");
    if (const auto size = parse_integer<std::size_t>(digits, 16)) return *size;
    fail_protocol("Invalid chunk size: " + *line);
}

bool skip_chunk_end(Connection& connection) {
    std::string line_break;
    return connection.read_into(line_break, 2);
}

std::string read_chunked_body(Connection& connection) {
    std::string body;
    while (const std::size_t size = read_chunk_size(connection)) {
        if (!connection.read_into(body, size) || !skip_chunk_end(connection)) fail_inside_chunks();
    }
    skip_chunk_end(connection);  // The body is whole by now, whether these bytes come or not.
    return body;
}

std::string read_sized_body(Connection& connection, std::size_t length) {
    std::string body;
    if (connection.read_into(body, length)) return body;
    if (body.empty()) {
        connection.close();
        fail_protocol("Got disconnected while trying to read body.");
    }
    fail_protocol("Received length doesn't match expected length. Wanted " +
                  std::to_string(length) + " got: " + std::to_string(body.size()));
}

std::string read_body_to_end(Connection& connection) {
    std::string body = connection.read_to_end();
    connection.close();
    return body;
}

bool announces_close(const Response& head) {
    return equals_ignoring_case(header_value(head, "connection"), "close");
}

std::string read_body(Connection& connection, const Response& head) {
    const CallFrame frame(__func__);
    if (head.status_code == 204) return {};
    if (equals_ignoring_case(header_value(head, "transfer-encoding"), "chunked")) {
        return read_chunked_body(connection);
    }
    if (const auto length = head.headers.find("content-length"); length != head.headers.end()) {
        return read_sized_body(connection, require_integer<std::size_t>(length->second));
    }
    if (announces_close(head) || head.is_http_1_0 || header_value(head, "connection").empty()) {
        return read_body_to_end(connection);
    }
    return {};
}

bool is_interim(const Response& head) {
    return head.status_code >= 100 && head.status_code <= 199;
}

}  // namespace

std::string_view header_value(const Response& response, std::string_view name) {
    const auto header = response.headers.find(name);
    if (header == response.headers.end()) return {};
    return header->second;
}

Response read_response(Connection& connection) {
    Response response = read_head(connection);
    while (is_interim(response)) response = read_head(connection);
    response.body = read_body(connection, response);
    if (announces_close(response)) connection.close();
    return response;
}
