#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/openssl.h"

using TlsContext = std::unique_ptr<SSL_CTX, OpenSslFree>;

// A client context that verifies every server against the CA certificates of the first of
// `ca_locations` that loads, and against no others. A location that ends in ".pem" or ".crt" is a
// bundle file. Any other is a directory: of certificates under hashed names, or else of bundle
// files, which are tried in the order of their names.
//
// Fails with `IOError` if no location loads, and with `SslError`.
TlsContext make_tls_context(const std::vector<std::string>& ca_locations);
