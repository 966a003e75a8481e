/*
 * Runs TLS over a connected socket: handshake, certificate check, transfers and close alert.
 * Before each of these OpenSSL calls that can touch the network the error state is cleared, and an
 * unsuccessful result goes through `ended_or_fail`, which sorts a finished connection from a real
 * failure. It also sets `failed` in the session, which `send_close_alert` consults later. The
 * context verifies the certificate chain during the handshake; that the certificate belongs to the
 * host is checked separately right after it.
 */
#include "net/tls_session.h"

#include <arpa/inet.h>

#include <cerrno>

#include "base/call_chain.h"
#include "base/failure.h"

namespace {

// OpenSSL explains a failed call by its error queue and by errno, so both must start out clean.
void clear_errors() {
    openssl().ERR_clear_error();
    errno = 0;
}

// For a call that gave `result` and did not succeed: returns if the connection has merely ended.
Transfer ended_or_fail(TlsSession& session, int result) {
    // Saved at once, before another library call can overwrite it.
    const int error_number = errno;
    const int error = openssl().SSL_get_error(session.ssl.get(), result);
    // The server has sent its close alert. The session stays usable for sending ours, so `failed`
    // is left alone.
    if (error == SSL_ERROR_ZERO_RETURN) return {};

    session.failed = true;
    if (error == SSL_ERROR_SYSCALL && error_number != 0) return reset_or_fail(error_number);

    // A missing close alert has a reason of its own since version 3, and had no cause before.
    const int reason = ERR_GET_REASON(openssl().ERR_peek_last_error());
    // A system error with `errno` at 0 is how older versions report a stream that stops without an
    // alert. Version 3 reports a protocol error with this reason instead. Both give a count of 0.
    if (error == SSL_ERROR_SYSCALL || reason == SSL_R_UNEXPECTED_EOF_WHILE_READING) return {};
    fail_with_tls_error();
}

Transfer outcome_of(TlsSession& session, int result) {
    if (result <= 0) return ended_or_fail(session, result);
    return {.count = static_cast<std::size_t>(result)};
}

bool is_ip_address(const std::string& host) {
    // `in6_addr` has 16 bytes, enough for either family; the parsed address itself is not used.
    in6_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

// `host` is taken by value because `SSL_ctrl` wants a pointer to mutable data.
void indicate_server_name(const TlsSession& session, std::string host) {
    if (openssl().SSL_ctrl(session.ssl.get(), SSL_CTRL_SET_TLSEXT_HOSTNAME,
                           TLSEXT_NAMETYPE_host_name, host.data()) != 1) {
        fail_with_tls_error();
    }
}

void shake_hands(TlsSession& session) {
    clear_errors();
    const int result = openssl().SSL_connect(session.ssl.get());
    if (result == 1) return;

    const Transfer end = ended_or_fail(session, result);
    // An end that is harmless in a transfer is fatal here, since there is no session yet. A reset
    // keeps its system error; a plain end gets the message below.
    if (end.reset_error != 0) fail_with_system_error(end.reset_error);
    fail(FailureKind::SslError,
         "TLS/SSL connection failed to initiate, socket closed prematurely.");
}

void check_certificate(const TlsSession& session, const std::string& host) {
    // The `get1` call hands over a reference of its own, which the smart pointer must release.
    const std::unique_ptr<X509, OpenSslFree> certificate(
        openssl().SSL_get1_peer_certificate(session.ssl.get()));
    if (!certificate) fail(FailureKind::SslError, "No SSL certificate found.");
    if (!is_issued_for(certificate.get(), host)) {
        fail(FailureKind::SslError, "SSL Certificate check failed.");
    }
}

}  // namespace

bool is_issued_for(X509* certificate, const std::string& host) {
    // Names and addresses stand in different fields of a certificate, so each needs its own check.
    // Both calls can also return negative numbers on internal errors; comparing with 1 turns those
    // into a refusal.
    if (is_ip_address(host)) return openssl().X509_check_ip_asc(certificate, host.c_str(), 0) == 1;
    return openssl().X509_check_host(certificate, host.data(), host.size(),
                                     X509_CHECK_FLAG_ALWAYS_CHECK_SUBJECT, nullptr) == 1;
}

TlsSession start_tls(SSL_CTX* context, const Socket& socket, const std::string& host) {
    const CallFrame frame(__func__);
    TlsSession session;
    session.ssl.reset(openssl().SSL_new(context));
    if (!session.ssl || openssl().SSL_set_fd(session.ssl.get(), socket.descriptor()) != 1) {
        fail_with_tls_error();
    }
    // The server name extension allows host names but no literal IP addresses.
    if (!is_ip_address(host)) indicate_server_name(session, host);
    shake_hands(session);
    check_certificate(session, host);
    return session;
}

Transfer tls_send(TlsSession& session, std::string_view bytes) {
    clear_errors();
    const int size = static_cast<int>(bytes.size());
    return outcome_of(session, openssl().SSL_write(session.ssl.get(), bytes.data(), size));
}

Transfer tls_receive(TlsSession& session, std::span<char> buffer) {
    clear_errors();
    const int size = static_cast<int>(buffer.size());
    return outcome_of(session, openssl().SSL_read(session.ssl.get(), buffer.data(), size));
}

void send_close_alert(TlsSession& session) {
    if (session.failed) return;
    clear_errors();
    const int result = openssl().SSL_shutdown(session.ssl.get());
    // 0 means that the alert is sent and the server's has not come, which is enough. On a negative
    // result the returned `Transfer` is ignored, so a server that has gone away does no harm,
    // while other errors still fail.
    if (result < 0) ended_or_fail(session, result);
}
