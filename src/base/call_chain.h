// The chain of active procedures. Reports show it, and its fixed size bounds how deep a page can
// make the program recurse.
#pragma once

#include <cstddef>
#include <span>

constexpr std::size_t call_depth_limit = 2000;

// Procedure names, outermost first.
using CallChain = std::span<const char* const>;

// Keeps `procedure`, a name that lives for ever such as `__func__`, on the chain for one scope.
// Fails with `CallDepthLimit` if that makes the chain reach the limit.
class CallFrame {
public:
    explicit CallFrame(const char* procedure);
    ~CallFrame();

    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
};

// Fails with `CallDepthLimit` if `count` more nested calls would reach the limit.
void require_room_for_calls(std::size_t count);

// The chain as it stands, valid until a frame ends. Async-signal-safe.
CallChain active_calls();

// Writes `chain` to standard error, a name to a line. Async-signal-safe.
void write_call_chain(CallChain chain);
