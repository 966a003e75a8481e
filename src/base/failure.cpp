/*
 * Turns an error into a thrown `Failure` and later into a report on standard error. The checks and
 * the system error helper all end in `fail`, which adds the chain of active calls to the
 * exception. `report_failure` then works from the exception alone, so it can run after the stack
 * has been unwound.
 */
#include "base/failure.h"

#include <cstring>
#include <utility>

#include "base/call_chain.h"
#include "base/output.h"

std::string_view kind_name(FailureKind kind) {
    switch (kind) {
        case FailureKind::AssertionError: return "AssertionError";
        case FailureKind::CallDepthLimit: return "CallDepthLimit";
        case FailureKind::HttpRequestError: return "HttpRequestError";
        case FailureKind::IndexError: return "IndexError";
        case FailureKind::IOError: return "IOError";
        case FailureKind::JsonParsingError: return "JsonParsingError";
        case FailureKind::KeyError: return "KeyError";
        case FailureKind::LibraryMissing: return "LibraryMissing";
        case FailureKind::MemoryError: return "MemoryError";
        case FailureKind::OSError: return "OSError";
        case FailureKind::ProtocolError: return "ProtocolError";
        case FailureKind::RangeError: return "RangeError";
        case FailureKind::SslError: return "SslError";
        case FailureKind::ValueError: return "ValueError";
    }
    // Reached only for a value outside the enumeration. With no default case, a compiler can warn
    // when a new kind is left out above.
    return {};
}

void fail(FailureKind kind, std::string message) {
    // The names are copied before the throw, since unwinding ends the frames and `active_calls`
    // gives only a view of the live array.
    const CallChain chain = active_calls();
    throw Failure{kind, std::move(message), {chain.begin(), chain.end()}};
}

void fail_with_system_error(int error_number) {
    fail(FailureKind::OSError, std::strerror(error_number));
}

void require_index(std::size_t index, std::size_t size) {
    if (index < size) return;
    // An empty container needs its own message: `size - 1` would wrap round to the largest value.
    // Index 3 in a container of 3 gives "index 3 not in 0 .. 2".
    if (size == 0) fail(FailureKind::IndexError, "index out of bounds, the container is empty");
    fail(FailureKind::IndexError,
         "index " + std::to_string(index) + " not in 0 .. " + std::to_string(size - 1));
}

void require_range(std::int64_t value, std::int64_t least, std::int64_t most) {
    if (value >= least && value <= most) return;
    fail(FailureKind::RangeError, "value out of range: " + std::to_string(value) + " notin " +
                                      std::to_string(least) + " .. " + std::to_string(most));
}

void report_failure(const Failure& failure) {
    // A missing library is reported by its message alone, with neither chain nor kind.
    if (failure.kind == FailureKind::LibraryMissing) {
        write_error({failure.message, "\n"});
        return;
    }
    write_call_chain(failure.chain);
    if (failure.kind == FailureKind::CallDepthLimit) {
        write_error({"Error: ", failure.message, " The page nests its content too deeply.\n"});
    } else {
        write_error({"Error: unhandled exception: ", failure.message, " [", kind_name(failure.kind),
                     "]\n"});
    }
}
