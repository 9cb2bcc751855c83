// Line editing on a terminal, through GNU readline.
#pragma once

#include <optional>
#include <string>

// Reads one edited line from the terminal, without its newline; nothing
// once input has ended (Ctrl-D on an empty line).
// Ctrl-C is held back when the line comes back, until the caller calls
// let_interrupts_in: one pressed after Enter then stops the line that runs.
std::optional<std::string> read_edited_line();
void let_interrupts_in();
