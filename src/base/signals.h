#pragma once

// Ignores SIGPIPE, so that a closed pipe or socket is an ordinary write error. Makes SIGINT,
// SIGSEGV, SIGABRT, SIGFPE and SIGILL write the call chain and a one-line message to standard error
// before they end the process, even when the stack has overflowed.
void install_signal_handlers();
