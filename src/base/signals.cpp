#include "base/signals.h"

#include <csignal>
#include <string_view>

#include "base/call_chain.h"
#include "base/output.h"

namespace {

struct FatalSignal {
    int number;
    std::string_view message;
};

constexpr FatalSignal fatal_signals[] = {
    {SIGINT, "SIGINT: interrupted"},         {SIGSEGV, "SIGSEGV: invalid memory access"},
    {SIGABRT, "SIGABRT: aborted"},           {SIGFPE, "SIGFPE: arithmetic fault"},
    {SIGILL, "SIGILL: illegal instruction"},
};

void report_and_end(int number) {
    write_call_chain(active_calls());
    for (const FatalSignal& fatal : fatal_signals) {
        if (fatal.number == number) write_error({fatal.message, "\n"});
    }
    // Dying of the signal itself tells the parent what happened, which an exit status would not.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

// After a stack overflow the handler has no room on the ordinary stack.
void set_handler_stack_aside() {
    static char memory[64 * 1024];
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = sizeof memory;
    sigaltstack(&stack, nullptr);
}

}  // namespace

void install_signal_handlers() {
    std::signal(SIGPIPE, SIG_IGN);

    set_handler_stack_aside();
    struct sigaction action = {};
    action.sa_handler = report_and_end;
    action.sa_flags = SA_ONSTACK;
    for (const FatalSignal& fatal : fatal_signals) sigaction(fatal.number, &action, nullptr);
}
