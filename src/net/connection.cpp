#include "net/connection.h"

#include <limits>
#include <utility>

#include "base/ascii.h"
#include "base/cursor.h"
#include "base/failure.h"

namespace {

constexpr std::size_t piece_size = 4000;
constexpr std::size_t longest_line = 1'000'001;

}  // namespace

Connection::Connection(Socket socket, std::optional<TlsSession> tls)
    : socket_(std::move(socket)), tls_(std::move(tls)) {}

void Connection::send(std::string_view bytes) {
    while (!bytes.empty() && !end_) {
        const Transfer sent = tls_ ? tls_send(*tls_, bytes) : socket_send(socket_, bytes);
        if (sent.count == 0) end_ = sent;
        bytes.remove_prefix(sent.count);
    }
}

std::optional<std::string> Connection::read_line() {
    std::string line;
    while (line.size() < longest_line) {
        Cursor input(await_bytes().substr(0, longest_line - line.size()));
        if (input.at_end()) return std::nullopt;

        const std::string_view part = input.take_until(is_line_break);
        line += part;
        position_ += part.size();
        if (!input.at_end()) {
            // Waiting to see whether an LF follows would hang if the CR is the server's last word.
            after_cr_ = input.peek() == '\r';
            ++position_;
            break;
        }
    }
    return line;
}

bool Connection::read_into(std::string& out, std::size_t count) {
    while (count > 0) {
        const std::string_view part = await_bytes().substr(0, count);
        if (part.empty()) return false;
        out += part;
        position_ += part.size();
        count -= part.size();
    }
    return true;
}

std::string Connection::read_to_end() {
    std::string bytes;
    read_into(bytes, std::numeric_limits<std::size_t>::max());
    if (end_->reset_error != 0) fail_with_system_error(end_->reset_error);
    return bytes;
}

void Connection::close() {
    Connection closing = std::exchange(*this, Connection());
    if (closing.tls_) send_close_alert(*closing.tls_);
}

std::string_view Connection::await_bytes() {
    if (position_ == piece_.size()) receive_piece();
    const std::string_view unread = std::string_view(piece_).substr(position_);
    if (std::exchange(after_cr_, false) && unread.starts_with('\n')) {
        ++position_;
        return await_bytes();
    }
    return unread;
}

void Connection::receive_piece() {
    if (end_) return;
    char buffer[piece_size];
    const Transfer received = tls_ ? tls_receive(*tls_, buffer) : socket_receive(socket_, buffer);
    if (received.count == 0) end_ = received;
    piece_.assign(buffer, received.count);
    position_ = 0;
}
