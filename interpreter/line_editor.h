// Line editing on a terminal, through GNU readline.
#pragma once

#include <optional>
#include <string>

// Reads one edited line from the terminal, without its newline; nothing
// once input has ended (Ctrl-D on an empty line).
std::optional<std::string> read_edited_line();
