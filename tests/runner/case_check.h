// Checking a run against its case: status, outputs and expected files,
// each difference described readably.
#pragma once

#include <string>
#include <vector>

#include "program_run.h"
#include "runner_config.h"
#include "test_case.h"

// Every way the run in dir fell short of the case; empty if it passed.
std::vector<std::string> find_problems(const RunnerConfig& config, const TestCase& test_case,
                                       const RunResult& result, const std::string& dir);
