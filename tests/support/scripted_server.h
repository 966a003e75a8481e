#pragma once

#include <string>
#include <thread>
#include <vector>

#include "net/socket.h"

// What the server does once it has sent a reply.
enum class Then { KeepOpen, HangUp, Reset };

enum class Pace { AtOnce, ByteByByte };

struct Reply {
    std::string bytes;
    Then then = Then::KeepOpen;
};

// A plain TCP server on loopback that answers each request with the next of its replies.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<Reply> replies, Pace pace = Pace::AtOnce);
    ~ScriptedServer() { finish(); }

    // "127.0.0.1:port"
    const std::string& authority() const { return authority_; }

    // Stops the server, once its client has closed, and gives what each connection received.
    const std::vector<std::string>& finish();

private:
    void serve(const Socket& peer);

    std::vector<Reply> replies_;
    Pace pace_;
    Socket listener_;
    std::string authority_;
    std::vector<std::string> received_;
    std::thread thread_;
};
