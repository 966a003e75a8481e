// OpenSSL, loaded by name when the program starts. Its headers give the types and the constants;
// nothing is linked, so one build runs with version 3 or 1.1.1. Older ones are untried.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <string>

struct SharedLibrary {
    // Loads the first version of library `name` that is installed, for the rest of the process.
    // Fails with `LibraryMissing`.
    explicit SharedLibrary(const std::string& name);

    // The address of an entry point; null if the library lacks it.
    void* find(const char* name) const;

    // The address of an entry point, which older versions may know as `former_name`. Fails with
    // `LibraryMissing`.
    void* require(const char* name, const char* former_name = nullptr) const;

    void* handle = nullptr;
};

// Declares a member that points to the function `name`, typed by OpenSSL's own declaration.
#define ENTRY_POINT_AT(name, address) decltype(&::name) name = decltype(&::name)(address)
#define ENTRY_POINT(library, name) ENTRY_POINT_AT(name, library.require(#name))

// Making one loads the libraries and looks up the entry points, from top to bottom.
struct OpenSsl {
    SharedLibrary crypto{"libcrypto"};
    ENTRY_POINT(crypto, ERR_peek_last_error);
    ENTRY_POINT(crypto, ERR_error_string);

    SharedLibrary ssl{"libssl"};
    ENTRY_POINT(ssl, SSL_CTX_new);
    ENTRY_POINT(ssl, SSL_CTX_set_cipher_list);
    ENTRY_POINT(ssl, SSL_CTX_ctrl);
    ENTRY_POINT(ssl, SSL_CTX_set_verify);
    ENTRY_POINT(ssl, SSL_CTX_use_certificate_chain_file);
    ENTRY_POINT(ssl, SSL_CTX_use_PrivateKey_file);
    ENTRY_POINT(ssl, SSL_CTX_check_private_key);
    ENTRY_POINT(ssl, SSL_CTX_load_verify_locations);
    ENTRY_POINT(crypto, ERR_clear_error);
    ENTRY_POINT(ssl, SSL_shutdown);
    ENTRY_POINT(ssl, SSL_get_error);
    ENTRY_POINT(ssl, SSL_free);
    ENTRY_POINT(ssl, SSL_new);
    ENTRY_POINT(ssl, SSL_set_fd);
    ENTRY_POINT(ssl, SSL_ctrl);
    ENTRY_POINT(ssl, SSL_connect);
    ENTRY_POINT(ssl, X509_check_host);
    ENTRY_POINT(ssl, X509_free);
    ENTRY_POINT(ssl, SSL_accept);
    ENTRY_POINT(ssl, SSL_write);
    ENTRY_POINT(ssl, SSL_pending);
    ENTRY_POINT(ssl, SSL_read);
    ENTRY_POINT(ssl, SSL_CTX_free);
    ENTRY_POINT(ssl, X509_check_ip_asc);

    // These were renamed along the way. The old initialiser takes no arguments and ignores ours.
    ENTRY_POINT_AT(OPENSSL_init_ssl, ssl.require("OPENSSL_init_ssl", "SSL_library_init"));
    ENTRY_POINT_AT(TLS_client_method, ssl.require("TLS_client_method", "SSLv23_client_method"));
    ENTRY_POINT_AT(SSL_get1_peer_certificate,
                   ssl.require("SSL_get1_peer_certificate", "SSL_get_peer_certificate"));

    // Null before version 1.1.1, which brought TLS 1.3.
    ENTRY_POINT_AT(SSL_CTX_set_ciphersuites, ssl.find("SSL_CTX_set_ciphersuites"));
};

#undef ENTRY_POINT
#undef ENTRY_POINT_AT

// Loads and initialises the libraries. Fails with `LibraryMissing` or `AssertionError`.
void load_openssl();

// The entry points. Requires `load_openssl`.
const OpenSsl& openssl();

// Fails with `SslError` and OpenSSL's text for its latest error.
[[noreturn]] void fail_with_tls_error();

// The deleter for a `std::unique_ptr` that owns one of OpenSSL's objects.
struct OpenSslFree {
    void operator()(SSL_CTX* context) const { openssl().SSL_CTX_free(context); }
    void operator()(SSL* ssl) const { openssl().SSL_free(ssl); }
    void operator()(X509* certificate) const { openssl().X509_free(certificate); }
};
