/*
 * Opens blocking TCP connections and moves bytes over them. A host is resolved to a list of
 * addresses, which are tried in turn until one connects, and what the system says of a send or
 * receive becomes a `Transfer`. Errors part in two on the way: those that tell of a broken
 * connection come back as a value, and the rest end in a failure.
 */
#include "net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "base/call_chain.h"
#include "base/failure.h"

namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, std::uint16_t port) {
    addrinfo wanted{};
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_protocol = IPPROTO_TCP;

    addrinfo* first = nullptr;
    // Cleared first, since `getaddrinfo` need not touch `errno`, and a stale number would be
    // reported below as the cause.
    errno = 0;
    const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &first);
    if (status == 0) return {first, freeaddrinfo};

    const std::string cause = errno != 0 ? std::string(std::strerror(errno)) + "\n" : "";
    fail(FailureKind::OSError, cause + "Additional info: " + gai_strerror(status));
}

// A socket must not take the number of a standard stream that the program was started without, or
// all that is printed would go to the server, unencrypted.
Socket open_socket(const addrinfo& to) {
    Socket opened(socket(to.ai_family, to.ai_socktype, to.ai_protocol));
    if (!opened.is_open() || opened.descriptor() > STDERR_FILENO) return opened;
    // The duplicate gets the lowest free number from 3 up. `opened` still owns the low number and
    // closes it on return.
    return Socket(fcntl(opened.descriptor(), F_DUPFD, STDERR_FILENO + 1));
}

Transfer outcome_of(ssize_t count) {
    if (count < 0) return reset_or_fail(errno);
    return {.count = static_cast<std::size_t>(count)};
}

}  // namespace

Socket::~Socket() {
    if (is_open()) close(descriptor_);
}

Socket connect_socket(const std::string& host, std::uint16_t port) {
    const CallFrame frame(__func__);
    const AddressList addresses = resolve(host, port);
    int last_error = 0;
    for (const addrinfo* to = addresses.get(); to != nullptr; to = to->ai_next) {
        Socket attempt = open_socket(*to);
        if (attempt.is_open() && connect(attempt.descriptor(), to->ai_addr, to->ai_addrlen) == 0) {
            return attempt;
        }
        // `errno` is read before `attempt` goes out of scope, as closing may change it. An
        // unsupported family is passed over, so that it doesn't hide the error of an address that
        // was really tried.
        if (errno != EAFNOSUPPORT) last_error = errno;
    }
    if (last_error != 0) fail_with_system_error(last_error);
    fail(FailureKind::IOError, "Couldn't resolve address: " + host);
}

Transfer socket_send(const Socket& socket, std::string_view bytes) {
    // Without `MSG_NOSIGNAL`, sending on a broken connection raises SIGPIPE, which by default ends
    // the process. With it the call returns `EPIPE`, which `reset_or_fail` turns into a value.
    return outcome_of(send(socket.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Transfer socket_receive(const Socket& socket, std::span<char> buffer) {
    return outcome_of(recv(socket.descriptor(), buffer.data(), buffer.size(), 0));
}

Transfer reset_or_fail(int error_number) {
    switch (error_number) {
        case ECONNRESET:
        case ECONNABORTED:
        case ENETRESET:
        case EPIPE: return {.reset_error = error_number};
        default: fail_with_system_error(error_number);
    }
}
