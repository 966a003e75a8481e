// TLS over one socket. Every operation fails with `SslError`, or with `OSError` when a system error
// lies beneath.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/openssl.h"
#include "net/socket.h"

struct TlsSession {
    std::unique_ptr<SSL, OpenSslFree> ssl;
    bool failed = false;  // after a fatal error OpenSSL forbids even the close alert
};

// Whether `certificate` is for `host`, a name or an IP address. A wildcard stands for one label.
bool is_issued_for(X509* certificate, const std::string& host);

// Shakes hands over `socket`, which must outlive the session, and checks that the server's
// certificate is issued for `host`.
TlsSession start_tls(SSL_CTX* context, const Socket& socket, const std::string& host);

// Like their socket counterparts. A stream that stops without a close alert has simply ended, for
// many servers send none.
Transfer tls_send(TlsSession& session, std::string_view bytes);
Transfer tls_receive(TlsSession& session, std::span<char> buffer);

// Sends the close alert without waiting for the server's. The server may be gone already.
void send_close_alert(TlsSession& session);
