// Random Forth programs for the fuzz test: sequences of the system's own
// words, numbers, definitions with control structures, strings, the
// dictionary tools (SEE, WORDS, DUMP, FORGET), CATCH and random bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One generated program. The text of file_text is loaded with
// /f:prog.fs when use_file is set; stdin_text is the console input.
struct FuzzProgram {
    std::string file_text;
    std::string stdin_text;
    bool use_file = false;
    bool quiet = false;  // /f:quiet.fs first, which suppresses the banner
    // A standard-mode program (run with --standard): it ends with the
    // marker line, unless a BYE it holds ends the run before.
    bool standard = false;
    bool may_end_early = false;
};

// The line a standard-mode program prints last.
constexpr const char* kStandardMarker = "fuzz-end";

// The words a program may use, taken from the running system.
struct FuzzWords {
    std::vector<std::string> runnable;     // may be run anywhere
    std::vector<std::string> compilable;   // may also be compiled, not run at the console
    std::vector<std::string> nameable;     // may be named (SEE, HIDE), never run
    std::vector<std::string> forgettable;  // the words that are not built in
    // Also the programs that are known to defeat fault recovery (stores
    // into S0, R0 and the input variables, TO into any word, a new THROW).
    bool hazards = false;
    // Programs for the standard mode: names in any case, its own words
    // (CATCH and THROW, locals, quotations, number prefixes, ...).
    bool standard = false;
};

// Program number `index` of the series that `seed` starts: the same pair
// always gives the same program.
FuzzProgram generate_program(const FuzzWords& words, std::uint64_t seed, std::uint64_t index);
