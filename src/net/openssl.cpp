#include "net/openssl.h"

#include <dlfcn.h>

#include <string_view>

#include "base/call_chain.h"
#include "base/cursor.h"
#include "base/failure.h"

namespace {

// What may follow ".so", in order of preference; the last alternative is nothing.
constexpr std::string_view version_suffixes =
    ".3|.1.1|.1.0.2|.1.0.1|.1.0.0|.0.9.9|.0.9.8|.48|.47|.46|.45|.44|.43|.41|.39|.38|.10|";

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name) {
    Cursor suffixes(version_suffixes);
    std::string suffix;
    do {
        suffix = suffixes.take_terminated_by("|");
        handle = dlopen((name + ".so").append(suffix).c_str(), RTLD_NOW);
        if (handle != nullptr) return;
    } while (!suffix.empty());
    fail(FailureKind::LibraryMissing,
         "could not load: " + name + ".so(" + std::string(version_suffixes) +
             ")\nRun with LD_DEBUG=libs to see where the dynamic loader looked.");
}

void* SharedLibrary::find(const char* name) const {
    return dlsym(handle, name);
}

void* SharedLibrary::require(const char* name, const char* former_name) const {
    void* address = find(name);
    if (address == nullptr && former_name != nullptr) address = find(former_name);
    if (address != nullptr) return address;
    fail(FailureKind::LibraryMissing, std::string("could not import: ") + name);
}

void load_openssl() {
    const CallFrame frame(__func__);
    // Every setting is built in, so OpenSSL's configuration file has no say either.
    if (openssl().OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) != 1) {
        fail(FailureKind::AssertionError, "check failed: the TLS library is initialised");
    }
}

const OpenSsl& openssl() {
    static const OpenSsl entry_points;
    return entry_points;
}

void fail_with_tls_error() {
    fail(FailureKind::SslError,
         openssl().ERR_error_string(openssl().ERR_peek_last_error(), nullptr));
}
