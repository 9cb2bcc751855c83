// The text the program has written on the terminal's current line, that is
// since its last newline, as the line editor needs it: the editor shows no
// prompt of its own, so this text stands in for one that is already shown.
#pragma once

#include <cstddef>
#include <string>

// Notes bytes written to a descriptor; only those that reach a terminal
// through standard output or standard error count.
void record_terminal_output(int descriptor, const void* bytes, std::size_t count);

// The part of the current screen row left of the cursor, one byte per
// column: escape sequences and control bytes are left out and a non-ASCII
// character shows as '?', so its length is the cursor's column.
std::string output_row_before_cursor(std::size_t screen_width);

// The cursor has moved to a fresh line that nothing was written on.
void forget_output_line();
