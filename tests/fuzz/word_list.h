// The words a fuzz program may use, read from the running system itself.
#pragma once

#include <optional>
#include <string>

#include "program_generator.h"
#include "program_run.h"

// Runs the command in `directory` (which must exist) for WORDS and the
// chain of built-in words; nothing if its output cannot be read. A
// command with the switch --standard gives the standard mode's words.
std::optional<FuzzWords> read_fuzz_words(const RunCommand& command, const std::string& directory, bool hazards);
