#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket.h"
#include "net/tls_session.h"

// A buffered byte stream to a server, plain or over TLS. A server that goes away, even by a reset,
// only ends the stream; every other error fails with `OSError` or `SslError`.
class Connection {
public:
    // A closed connection.
    Connection() = default;

    explicit Connection(Socket socket, std::optional<TlsSession> tls = std::nullopt);

    bool is_open() const { return socket_.is_open(); }

    void send(std::string_view bytes);

    // The next line, without the CR LF, CR or LF that ends it; nothing if the stream ends first. A
    // line is cut after its 1,000,001st byte, and the rest is the next line.
    std::optional<std::string> read_line();

    // Appends the next `count` bytes to `out`, and tells whether the stream held as many. Memory is
    // taken as they arrive, so `count` need not be trusted.
    bool read_into(std::string& out, std::size_t count);

    // All up to the end of the stream. Here a reset fails with `OSError`, as nothing else could
    // tell half of it from the whole.
    std::string read_to_end();

    // Ends the connection if it is open, over TLS with a close alert. It is closed afterwards even
    // if that fails.
    void close();

private:
    // The bytes received and not yet read, after waiting for some; none at the end of the stream.
    std::string_view await_bytes();
    void receive_piece();

    Socket socket_;
    std::optional<TlsSession> tls_;
    std::optional<Transfer> end_;  // how the stream ended, once it has
    std::string piece_;            // what was received last
    std::size_t position_ = 0;     // how much of that has been read
    bool after_cr_ = false;        // a line ended at a CR, so an LF that comes next is part of it
};
