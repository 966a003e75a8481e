/*
 * Builds the client context that TLS sessions start from: it sets the ciphers, demands a verified
 * server, and then goes through the CA locations until one loads. A location is taken as a bundle
 * file or as a directory by its ending, and trouble in reading one counts as not loaded, so that
 * the next gets its turn. The context is owned by its smart pointer throughout, so a failure at
 * any step frees it.
 */
#include "net/tls_context.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/call_chain.h"
#include "base/failure.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* tls_1_3_cipher_suites =
    "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

constexpr const char* cipher_list =
    "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:"
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384";

void choose_ciphers(SSL_CTX* context) {
    if (openssl().SSL_CTX_set_cipher_list(context, cipher_list) != 1) fail_with_tls_error();
    // TLS 1.3 suites have a setter of their own, which a library without TLS 1.3 lacks. Its
    // pointer is then null, and the list above has to do.
    if (openssl().SSL_CTX_set_ciphersuites != nullptr &&
        openssl().SSL_CTX_set_ciphersuites(context, tls_1_3_cipher_suites) != 1) {
        fail_with_tls_error();
    }
}

// The error code keeps `is_regular_file` from throwing; a path that cannot be examined counts as
// no file.
bool is_file(const fs::path& path) {
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

// None for a directory that is missing or cannot be read.
std::vector<std::string> sorted_files_in(const std::string& directory) {
    std::vector<std::string> files;
    std::error_code unreadable;
    // On an error the iterator becomes the end iterator, so the loop stops and keeps what it has
    // found so far.
    for (fs::directory_iterator entry(directory, unreadable), end; entry != end;
         entry.increment(unreadable)) {
        if (is_file(entry->path())) files.push_back(entry->path());
    }
    // Directory order is unspecified; sorting makes the choice of bundle repeatable.
    std::ranges::sort(files);
    return files;
}

bool load_bundle(SSL_CTX* context, const std::string& file) {
    return openssl().SSL_CTX_load_verify_locations(context, file.c_str(), nullptr) == 1;
}

bool load_directory(SSL_CTX* context, const std::string& directory) {
    const std::vector<std::string> files = sorted_files_in(directory);
    const auto has_hashed_name = [](const std::string& file) { return file.ends_with(".0"); };
    // OpenSSL accepts a directory without looking for certificates in it and searches by hashed
    // name later, during verification. Success alone would therefore prove nothing, so a name such
    // as "5ad8a5d6.0" must be there first.
    if (std::ranges::any_of(files, has_hashed_name) &&
        openssl().SSL_CTX_load_verify_locations(context, nullptr, directory.c_str()) == 1) {
        return true;
    }
    // Stops at the first file that loads as a bundle; later ones are not added.
    return std::ranges::any_of(files,
                               [&](const std::string& file) { return load_bundle(context, file); });
}

bool load_location(SSL_CTX* context, const std::string& location) {
    if (location.ends_with(".pem") || location.ends_with(".crt")) {
        return is_file(location) && load_bundle(context, location);
    }
    return load_directory(context, location);
}

}  // namespace

TlsContext make_tls_context(const std::vector<std::string>& ca_locations) {
    const CallFrame frame(__func__);
    TlsContext context(openssl().SSL_CTX_new(openssl().TLS_client_method()));
    if (!context) fail(FailureKind::SslError, "Failed to create TLS context");

    choose_ciphers(context.get());
    openssl().SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    // Lets a read on a blocking socket go on after a record that holds no application data,
    // instead of returning with a request to retry.
    openssl().SSL_CTX_ctrl(context.get(), SSL_CTRL_MODE, SSL_MODE_AUTO_RETRY, nullptr);
    for (const std::string& location : ca_locations) {
        if (load_location(context.get(), location)) return context;
    }
    fail(FailureKind::IOError, "No SSL/TLS CA certificates found.");
}
