// Running the program under test for one case, in the case's directory,
// with its arguments, environment and standard input, the output collected
// within the time limit.
#pragma once

#include <cstddef>
#include <string>

#include "runner_config.h"
#include "test_case.h"

// A runaway program could otherwise exhaust the 32-bit address space.
constexpr std::size_t kOutputLimit = 32u * 1024u * 1024u;

struct RunResult {
    std::string stdout_data;
    std::string stderr_data;
    bool timed_out = false;
    bool output_overflow = false;
    bool signaled = false;
    int signal_number = 0;
    bool core_dumped = false;
    int exit_status = 0;
    std::string runner_error;  // the runner itself could not run the case
};

RunResult run_program(const RunnerConfig& config, const TestCase& test_case, const std::string& dir);
