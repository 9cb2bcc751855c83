// The run's settings: the program under test and the environment's
// CASE_ variables.
#pragma once

#include <optional>
#include <string>
#include <vector>

constexpr double kDefaultTimeoutSeconds = 10.0;

struct RunnerConfig {
    std::string binary_as_given;  // becomes argv[0]
    std::string binary_path;      // absolute, since the child runs elsewhere
    double timeout_seconds = kDefaultTimeoutSeconds;
    std::string temp_base;
    std::string filter;
    std::vector<std::string> switches;  // CASE_SWITCHES: put before every case's args
};

// The program to run, searched in PATH like the shell does for a name
// without a slash; nothing if it cannot be executed.
std::optional<std::string> resolve_binary(const std::string& given);
// CASE_TIMEOUT, or the default; nothing if it is not a positive number.
std::optional<double> timeout_from_environment();
// TMPDIR, or /tmp.
std::string temp_base_from_environment();
// CASE_SWITCHES, split at blanks.
std::vector<std::string> switches_from_environment();
