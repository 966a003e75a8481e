#include "base/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "base/failure.h"

namespace {

// The error number of the first line write that lost output.
std::optional<int> first_loss;

bool put(std::string_view piece) {
    return piece.empty() || std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
}

// Each write answers for its own errors only.
void clear_errors() {
    std::clearerr(stdout);
    errno = 0;
}

// Only the error flag can tell: a line-buffered stream flushes inside `fwrite`, which returns the
// full count even if that flush fails.
bool output_was_lost() {
    return std::ferror(stdout) != 0 && errno != EPIPE;
}

[[noreturn]] void fail_to_write(int error_number) {
    if (error_number == 0) fail(FailureKind::IOError, "cannot write string to file");
    fail(FailureKind::IOError,
         "errno: " + std::to_string(error_number) + " `" + std::strerror(error_number) + "`");
}

}  // namespace

void write_line(Pieces pieces) {
    clear_errors();
    if (std::ranges::all_of(pieces, put) && put("\n")) std::fflush(stdout);
    if (output_was_lost() && !first_loss) first_loss = errno;
}

void write_plain(Pieces pieces) {
    clear_errors();
    if (!std::ranges::all_of(pieces, put) || output_was_lost()) fail_to_write(errno);
}

void require_no_lost_output() {
    if (first_loss) fail_to_write(*first_loss);
}

void write_error(Pieces pieces) {
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const ssize_t count = write(STDERR_FILENO, piece.data(), piece.size());
            if (count <= 0) return;
            piece.remove_prefix(static_cast<std::size_t>(count));
        }
    }
}
