// Any reply is read into a response whose body is no longer than the reply, or ends in a named
// failure.

#include "net/response.h"

#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>

#include "base/failure.h"
#include "net/url.h"

namespace {

// A connection whose server has sent as much of `reply` as a socket holds, and has hung up.
Connection connection_with(std::string_view reply) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    const Socket server(ends[0]);
    send(server.descriptor(), reply.data(), reply.size(), MSG_DONTWAIT);
    return Connection(Socket(ends[1]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Connection connection = connection_with({reinterpret_cast<const char*>(data), size});
    try {
        const Response response = read_response(connection);
        if (response.body.size() > size) std::abort();
        split_url(header_value(response, "location"));
    } catch (const Failure& failure) {
        if (failure.kind == FailureKind::OSError) std::abort();
    }
    return 0;
}
