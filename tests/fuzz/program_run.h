// Running one fuzz program against the binary, with Ctrl-C for programs
// that run long.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "program_generator.h"

struct RunLimits {
    int interrupt_interval_ms = 1000;  // a SIGINT this often while the program runs
    int interrupts_before_hang = 8;    // still running after this many: a hang
};

// The program a run starts: the binary, with these switches before the
// program's own arguments. A repeatable run also gets exactly the given
// environment and no address-space randomization, so that every address
// it could print (the stacks, the arguments, the heap) is the same each
// time; a stack limit other than 0 moves the memory it maps.
struct RunCommand {
    std::string binary;
    std::vector<std::string> switches;
    bool repeatable = false;
    std::vector<std::string> environment;  // NAME=value, for a repeatable run
    unsigned long stack_limit = 0;         // bytes, for a repeatable run
};

struct RunResult {
    enum class End { exited, signalled, hung, not_started };
    End end = End::not_started;
    int code = 0;        // the exit status, or the signal
    int interrupts = 0;  // SIGINTs sent
    std::size_t output_bytes = 0;
    std::string output_head;  // the first bytes of standard output
    std::string output_tail;  // the last bytes of standard output
    std::string error_head;   // the first bytes of standard error
    std::set<int> uncaught_codes;  // the n of every "UNCAUGHT THROW n" printed
    bool parse_error = false;      // standard error had a parse-error report
};

// Writes the program's files into `directory` (which must exist) and runs
// the command there: arguments /f:quiet.fs and /f:prog.fs as the program
// asks, standard input from stdin.txt.
RunResult run_program(const RunCommand& command, const std::string& directory, const FuzzProgram& program,
                      const RunLimits& limits);

// The command line that run_program uses, for a reproduction script.
std::string command_line(const RunCommand& command, const FuzzProgram& program);

// Writes the files that run_program reads.
void write_program_files(const std::string& directory, const FuzzProgram& program);
