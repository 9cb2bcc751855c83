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

// Sorts the names that WORDS printed into the lists of FuzzWords, leaving out
// the words that write raw memory, registers or code, run arbitrary
// addresses or open files; `built_in` names the built-in words. With
// `hazards`, the words that are otherwise only read in phrases are used
// freely as well. With `standard`, the list is the standard mode's: its
// words that read the input, name files or free memory, and its internal
// words, named in parentheses, are left out too.
FuzzWords fuzz_words_from(const std::string& words_output, const std::string& built_in, bool hazards,
                          bool standard = false);
