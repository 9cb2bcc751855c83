// What the fuzzer prints of single programs: a failure, with its files
// saved for a rerun by hand, and with --show every program before its run.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz_options.h"
#include "program_generator.h"
#include "program_run.h"

namespace fuzz {

// Prints the failure with the program, its last output and a rerun line,
// and saves the program's files with a script that reruns it.
void report_failure(const Options& options, std::uint64_t index, const FuzzProgram& program,
                    const RunResult& result, const std::string& reason);

void show_program(std::uint64_t index, const FuzzProgram& program);

}  // namespace fuzz
