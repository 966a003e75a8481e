#include "net/tls_session.h"

#include <gtest/gtest.h>

namespace {

// An entry point that the program itself has no use for.
#define LIBCRYPTO(name) reinterpret_cast<decltype(&::name)>(openssl().crypto.require(#name))

std::unique_ptr<X509, OpenSslFree> certificate_for(const char* name) {
    std::unique_ptr<X509, OpenSslFree> certificate(LIBCRYPTO(X509_new)());
    X509_NAME* const subject = LIBCRYPTO(X509_get_subject_name)(certificate.get());
    const auto* const bytes = reinterpret_cast<const unsigned char*>(name);
    const auto add_entry = LIBCRYPTO(X509_NAME_add_entry_by_txt);
    add_entry(subject, "CN", MBSTRING_ASC, bytes, -1, -1, 0);
    return certificate;
}

TEST(TlsSession, WildcardStandsForOneLabel) {
    load_openssl();
    const auto certificate = certificate_for("*.a.example");
    EXPECT_TRUE(is_issued_for(certificate.get(), "www.a.example"));
    EXPECT_FALSE(is_issued_for(certificate.get(), "www.b.a.example"));
}

}  // namespace
