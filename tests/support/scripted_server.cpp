#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

std::string listen_on_loopback(const Socket& listener) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener.descriptor(), generic, size) != 0 || listen(listener.descriptor(), 8) != 0 ||
        getsockname(listener.descriptor(), generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Empty once the client has closed.
std::string read_request(const Socket& peer) {
    std::string request;
    for (char c = 0; !request.ends_with("\r\n\r\n"); request += c) {
        if (recv(peer.descriptor(), &c, 1, 0) != 1) return {};
    }
    return request;
}

void send_reply(const Socket& peer, std::string_view bytes, Pace pace) {
    const int on = 1;
    setsockopt(peer.descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    while (!bytes.empty()) {
        const Transfer sent = socket_send(peer, pace == Pace::AtOnce ? bytes : bytes.substr(0, 1));
        if (sent.count == 0) return;
        bytes.remove_prefix(sent.count);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void reset_on_close(const Socket& peer) {
    // The reset would discard what the client has not acknowledged yet.
    for (int pending = 0; ioctl(peer.descriptor(), SIOCOUTQ, &pending) == 0 && pending > 0;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const linger abruptly{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer.descriptor(), SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
}

}  // namespace

ScriptedServer::ScriptedServer(std::vector<Reply> replies, Pace pace)
    : replies_(std::move(replies)),
      pace_(pace),
      listener_(socket(AF_INET, SOCK_STREAM, 0)),
      authority_(listen_on_loopback(listener_)),
      thread_([this] {
          for (int peer = 0; (peer = accept(listener_.descriptor(), nullptr, nullptr)) >= 0;) {
              serve(Socket(peer));
          }
      }) {}

const std::vector<std::string>& ScriptedServer::finish() {
    shutdown(listener_.descriptor(), SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    return received_;
}

void ScriptedServer::serve(const Socket& peer) {
    std::string& received = received_.emplace_back();
    for (std::string request; !(request = read_request(peer)).empty();) {
        received += request;
        if (replies_.empty()) return;
        const Reply reply = std::move(replies_.front());
        replies_.erase(replies_.begin());
        send_reply(peer, reply.bytes, pace_);
        if (reply.then == Then::Reset) reset_on_close(peer);
        if (reply.then != Then::KeepOpen) return;
    }
}
