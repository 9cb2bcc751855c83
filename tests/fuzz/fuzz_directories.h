// The directories the fuzzer makes under its output directory: one to work
// in per worker, one for the word list, one per saved failure.
#pragma once

#include <string>

namespace fuzz {

// Makes the directory if it is not there yet; returns its path.
std::string make_directory(const std::string& path);

// A work directory holds only the files that write_program_files makes.
void remove_work_directory(const std::string& path);

}  // namespace fuzz
