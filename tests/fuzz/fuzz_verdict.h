// Whether a fuzz run survived: how each mode's runs may end.
#pragma once

#include <string>

#include "program_generator.h"
#include "program_run.h"

namespace fuzz {

// Whether the last output holds the marker line.
bool shows_marker(const std::string& output);

// Why a run failed, or an empty string if it survived.
std::string failure_of(const FuzzProgram& program, const RunResult& result);

}  // namespace fuzz
