// Reading case files (the format is in README.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "test_case.h"

// The cases of a file, in order; throws CaseFileError for a malformed one.
std::vector<TestCase> parse_case_file(const std::string& file_name);

// A whole file's bytes, or nothing if it cannot be read.
std::optional<std::string> read_file(const std::string& path);
