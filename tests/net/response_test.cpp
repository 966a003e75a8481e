#include "net/response.h"

#include "net/http_client.h"
#include "support/outcome.h"
#include "support/scripted_server.h"

namespace {

const std::string ok = "HTTP/1.1 200 OK\r\n";
const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
const std::string empty_body = "Content-Length: 0\r\n\r\n";
const std::string head_cut_short =
    "ProtocolError: Connection was closed before full request has been made";
const std::string chunks_cut_short = "ProtocolError: Server terminated connection prematurely";

std::string page_from(const Reply& reply, Pace pace) {
    ScriptedServer server({reply}, pace);
    HttpClient client;
    return fetch_page(client, "http://" + server.authority());
}

// Each row must hold however its bytes are split up on the way.
void expect_pages(Then then, const Cases& cases) {
    for (const Pace pace : {Pace::AtOnce, Pace::ByteByByte}) {
        const auto page = [&](const std::string& bytes) { return page_from({bytes, then}, pace); };
        expect_outcomes(page, cases);
    }
}

// The server stays on the line, so reading one byte too many hangs.
TEST(Response, FramedBodyIsReadWithoutWaitingForMore) {
    const Cases cases = {
        {ok + "Content-Length: 4\r\n\r\npage and more", "page"},
        {ok + "content-LENGTH:\t 002 \r\nContent-Length: 4\r\n\r\npage", "pa"},
        {"http/1.0   200\nContent-Length: 2\n\n\n.", "\n."},
        {"HTTP/1.1 399 ?\rContent-Length: 0\r\r", ""},
        {"HTTP/1.1 204 No Content\r\nContent-Length: 4\r\n\r\n", ""},
        {ok + "Connection: keep-alive\r\n\r\npage", ""},
        {chunked + "2\r\n\np\r\n00A;x=y\r\n0123456789\r\n0\r\n\r\n", "\np0123456789"},
        {chunked + "1\r\nx\r\n0\r\nTrailer: never ended", "x"},
        {ok + "Content-Length: 1\r\nTransfer-Encoding: Chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n", "hi"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nContent-Length: 1\r\n\r\n" + ok +
             "Content-Length: 4\r\n\r\npage",
         "page"},
    };
    expect_pages(Then::KeepOpen, cases);
}

TEST(Response, UnframedBodyRunsToTheEndOfTheConnection) {
    const Cases cases = {
        {ok + "\r\npage", "page"},
        {ok + "Connection:\r\n\r\npage", "page"},
        {ok + "Connection: Close\r\n\r\npage", "page"},
        {"HTTP/1.0 200 OK\r\nConnection: keep-alive\r\n\r\npage", "page"},
        {ok + "Transfer-Encoding: gzip, chunked\r\n\r\n1\r\nx", "1\r\nx"},
    };
    expect_pages(Then::HangUp, cases);
    expect_pages(Then::Reset, {{ok + "\r\nhalf a pa", "OSError: Connection reset by peer"}});
}

TEST(Response, TruncatedResponseFailsHoweverTheServerLeaves) {
    const Cases cases = {
        {"", head_cut_short},
        {ok + "Content-Length: 0\r\n", head_cut_short},
        {"HTTP/1.1 100 Continue\r\n\r\n", head_cut_short},
        {chunked + "4\r\npa", chunks_cut_short},
        {chunked + "4\r\npage\r", chunks_cut_short},
        {chunked + "4\r\npage\r\n0", chunks_cut_short},
        {chunked + "4\r\npage\r\n0\r\n", "page"},
        {chunked + "FFFFFFFFFFFFFFF\r\nx", chunks_cut_short},
        {ok + "Content-Length: 4\r\n\r\n",
         "ProtocolError: Got disconnected while trying to read body."},
        {ok + "Content-Length: 9000000000000000000\r\n\r\npa",
         "ProtocolError: Received length doesn't match expected length. "
         "Wanted 9000000000000000000 got: 2"},
    };
    expect_pages(Then::HangUp, cases);
    expect_pages(Then::Reset, cases);
}

TEST(Response, MalformedResponseNamesItsFault) {
    const Cases cases = {
        {"<html>\r\n", "ProtocolError: invalid http version, `<html>`"},
        {"\r\n", "ProtocolError: invalid http version, ``"},
        {"HTTP/2 200\r\n", "ProtocolError: unsupported http version"},
        {ok + "no colon\r\n", "ProtocolError: invalid headers"},
        {ok + ": no name\r\n", "ProtocolError: invalid headers"},
        {"HTTP/1.1\r\n\r\n", "IndexError: index out of bounds, the container is empty"},
        {"HTTP/1.1 20\r\n\r\n", "IndexError: index 2 not in 0 .. 1"},
        {"HTTP/1.1 20 OK\r\n\r\n", "ValueError: invalid integer: 20 "},
        {"HTTP/1.1 600 ?\r\n\r\n", "RangeError: value out of range: 600 notin 0 .. 599"},
        {"HTTP/1.1 -12 ?\r\n\r\n", "RangeError: value out of range: -12 notin 0 .. 599"},
        {"HTTP/1.1 400 Bad  Request\r\n" + empty_body, "HttpRequestError: 400 Bad  Request"},
        {"HTTP/1.1 599\r\n" + empty_body, "HttpRequestError: 599"},
        {ok + "Content-Length: 4x\r\n\r\n", "ValueError: invalid integer: 4x"},
        {ok + "Content-Length: -4\r\n\r\n", "ValueError: invalid integer: -4"},
        {ok + "Content-Length: 18446744073709551616\r\n\r\n",
         "ValueError: invalid integer: 18446744073709551616"},
        {chunked + "4 ;x\r\n", "ProtocolError: Invalid chunk size: 4 ;x"},
        {chunked + "\r\n", "ProtocolError: Invalid chunk size: "},
        {chunked + "10000000000000000\r\n", "ProtocolError: Invalid chunk size: 10000000000000000"},
    };
    expect_pages(Then::KeepOpen, cases);
}

std::string distinct_headers(int count) {
    std::string headers;
    while (count-- > 0) headers += std::to_string(count) + ":\r\n";
    return headers;
}

TEST(Response, HeadLimitsHoldToTheByteAndTheName) {
    const auto page = [](const std::string& bytes) { return page_from({bytes}, Pace::AtOnce); };
    const std::string longest_line = "X:" + std::string(999'999, 'x');
    const Cases cases = {
        {ok + distinct_headers(9'999) + "0: again\r\n" + empty_body, ""},
        {ok + distinct_headers(10'000) + empty_body, "ProtocolError: too many headers"},
        {ok + longest_line + "Content-Length: 4\r\n\r\npage", "page"},
    };
    expect_outcomes(page, cases);
}

}  // namespace
