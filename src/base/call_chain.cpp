/*
 * Keeps the names of running procedures in a fixed array, of which the first `depth` entries
 * count. Frames push on construction and pop on destruction, so they have to end in reverse order.
 * Readers get a view of that same array, not a copy.
 */
#include "base/call_chain.h"

#include <array>
#include <atomic>
#include <string>

#include "base/failure.h"
#include "base/output.h"

namespace {

std::array<const char*, call_depth_limit> procedures;

// Raised only once the new name is in place, so a signal handler never sees an unset one.
std::atomic<std::size_t> depth = 0;

}  // namespace

CallFrame::CallFrame(const char* procedure) {
    require_room_for_calls(1);
    procedures[depth] = procedure;
    depth.store(depth + 1, std::memory_order_release);
}

CallFrame::~CallFrame() {
    depth.store(depth - 1, std::memory_order_release);
}

void require_room_for_calls(std::size_t count) {
    // With 1998 calls active one more passes, as 1999 is below 2000; the next one fails.
    if (depth + count < call_depth_limit) return;
    fail(FailureKind::CallDepthLimit, "call depth limit reached in a debug build (" +
                                          std::to_string(call_depth_limit) + " function calls).");
}

CallChain active_calls() {
    return {procedures.data(), depth.load()};
}

void write_call_chain(CallChain chain) {
    write_error({"Call chain, outermost first:\n"});
    for (const char* procedure : chain) write_error({"  ", procedure, "\n"});
}
