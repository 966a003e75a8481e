// How a run goes wrong: one exception type, thrown by `fail` and reported in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class FailureKind {
    AssertionError,
    CallDepthLimit,
    HttpRequestError,
    IndexError,
    IOError,
    JsonParsingError,
    KeyError,
    LibraryMissing,
    MemoryError,
    OSError,
    ProtocolError,
    RangeError,
    SslError,
    ValueError,
};

struct Failure {
    FailureKind kind;
    std::string message;
    std::vector<const char*> chain;  // the active procedures where the failure arose
};

std::string_view kind_name(FailureKind kind);

[[noreturn]] void fail(FailureKind kind, std::string message);

// Fails with `OSError` and the system's text for `error_number`.
[[noreturn]] void fail_with_system_error(int error_number);

// Fails with `IndexError` unless a container of `size` elements has one at `index`.
void require_index(std::size_t index, std::size_t size);

// Fails with `RangeError` unless `value` lies from `least` to `most`.
void require_range(std::int64_t value, std::int64_t least, std::int64_t most);

// Writes the report of `failure` to standard error.
void report_failure(const Failure& failure);
