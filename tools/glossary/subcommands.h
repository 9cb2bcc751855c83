// The glossary tool's subcommands; each returns the status to exit with.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace glossary {

// Every section lists its source's words in their order with the stack
// effects their comments give; each difference is reported on standard
// error (the first of a section when names differ) and the status is 1.
int check(const std::filesystem::path& root, const std::filesystem::path& glossary);
// The visible names of the sections of no switch and of those switches,
// one a line, for comparison with WORDS.
int names(const std::filesystem::path& glossary, const std::set<std::string>& switches);
// Table rows for the words of source, with what the code's comments say
// of them: the start of a new section.
int rows(const std::filesystem::path& root, const std::string& source, const std::string& mode);

}  // namespace glossary
