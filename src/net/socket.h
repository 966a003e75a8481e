// Blocking TCP, without time-outs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Owns a socket's descriptor, or none.
class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket();

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// The outcome of one send or receive.
struct Transfer {
    std::size_t count = 0;  // the bytes moved; 0 if the connection has ended
    int reset_error = 0;    // the error number, if it ended by being reset or broken
};

// Connects to the first of the addresses of `host` that accepts. Fails with `OSError`, or with
// `IOError` if the system supports the family of none of them.
Socket connect_socket(const std::string& host, std::uint16_t port);

// Each moves at least one byte unless the connection has ended. Fails with `OSError`.
Transfer socket_send(const Socket& socket, std::string_view bytes);
Transfer socket_receive(const Socket& socket, std::span<char> buffer);

// The end of the connection, if `error_number` only tells that the server has gone away. Fails with
// `OSError` on any other.
Transfer reset_or_fail(int error_number);
