// All that the program prints. Line writes and plain writes share one stream, so their pieces
// appear in the order in which they were written.
#pragma once

#include <initializer_list>
#include <string_view>

using Pieces = std::initializer_list<std::string_view>;

// Writes the pieces and a line feed to standard output, and flushes. Never fails: an error is only
// remembered for `require_no_lost_output`.
void write_line(Pieces pieces);

// Writes the pieces to standard output without flushing. Fails with `IOError`.
void write_plain(Pieces pieces);

// Fails with `IOError` if a line write has lost output. A reader that closed its end of the pipe,
// as `head` does, wanted no more, so that is no loss.
void require_no_lost_output();

// Writes the pieces to standard error, ignoring errors. Async-signal-safe.
void write_error(Pieces pieces);
