#include "net/http_client.h"

#include "support/outcome.h"
#include "support/scripted_server.h"

namespace {

using Connections = std::vector<std::string>;

const Reply page{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npage"};

Reply redirect(const std::string& code, const std::string& location,
               const std::string& headers = "") {
    return {"HTTP/1.1 " + code + " Moved\r\nLocation: " + location + "\r\n" + headers +
            "Content-Length: 5\r\n\r\nmoved"};
}

std::string request(const ScriptedServer& server, const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + server.authority() +
           "\r\nConnection: Keep-Alive\r\nuser-agent: agent/1\r\n\r\n";
}

std::string fetch(const ScriptedServer& server, const std::string& target) {
    HttpClient client{.user_agent = "agent/1", .most_redirects = 5};
    return fetch_page(client, "http://" + server.authority() + target);
}

TEST(HttpClient, FiveRedirectsShareAConnectionAndTheSixthIsFinal) {
    ScriptedServer server({redirect("301", "/a/b?x=1#top"), redirect("302", "c"),
                           redirect("303", "/d?"), redirect("307", "/e"), redirect("308", "/f"),
                           redirect("301", "/never")});
    EXPECT_EQ(fetch(server, "?p=2"), "moved");

    std::string requests;
    for (const char* target : {"/?p=2", "/a/b?x=1", "/c", "/d", "/e", "/f"}) {
        requests += request(server, target);
    }
    EXPECT_EQ(server.finish(), Connections{requests});
}

TEST(HttpClient, AnotherOriginOrAClosingResponseGetsANewConnection) {
    ScriptedServer second({redirect("302", "/c", "Connection: CLOSE\r\n"),
                           {"HTTP/1.1 302 Moved\r\nLocation: /d\r\n\r\n", Then::HangUp},
                           page});
    ScriptedServer first({redirect("302", "http://" + second.authority() + "/b")});
    EXPECT_EQ(fetch(first, "/a"), "page");
    EXPECT_EQ(first.finish(), Connections{request(first, "/a")});
    EXPECT_EQ(second.finish(),
              (Connections{request(second, "/b"), request(second, "/c"), request(second, "/d")}));
}

TEST(HttpClient, OtherStatusWithALocationIsNoRedirect) {
    for (const char* code : {"201", "300", "304", "305"}) {
        EXPECT_EQ(fetch(ScriptedServer({redirect(code, "/b"), page}), "/a"), "moved") << code;
    }
}

TEST(HttpClient, UnusableLocationFails) {
    const auto follow = [](const std::string& location) {
        return fetch(ScriptedServer({redirect("302", location), page}), "/");
    };
    const Cases cases = {
        {"", "ProtocolError: location header expected"},
        {"?page=3", "ValueError: No uri scheme supplied."},
        {"//127.0.0.1/x", "ValueError: No uri scheme supplied."},
        {"http://127.0.0.1:x/", "ValueError: invalid integer: x"},
        {"http://127.0.0.1:65536/", "RangeError: value out of range: 65536 notin 0 .. 65535"},
        {"http://127.0.0.1:0/", "OSError: Connection refused"},
        {"http://", "OSError: Additional info: Name or service not known"},
    };
    expect_outcomes(follow, cases);
}

}  // namespace
