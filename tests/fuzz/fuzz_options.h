// The fuzzer's command line, read once and passed to every part of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program_run.h"

namespace fuzz {

struct Options {
    std::string self;  // this program, as it was started
    std::string binary;  // as named on the command line, for the reports
    std::string copy;    // the private copy that the runs use
    std::vector<std::string> switches;
    std::uint64_t seed = 1;
    std::uint64_t first = 0;
    std::uint64_t count = 400;
    int jobs = 2;
    RunLimits limits;
    std::string out_dir = ".";
    bool show = false;
    bool hazards = false;
};

// The options of the command line; a bad one prints the usage and exits
// with status 2.
Options parse_options(int argc, char** argv);

// The command as given, for the reports; the runs use the copy.
RunCommand given_command(const Options& options);
RunCommand copy_command(const Options& options);

}  // namespace fuzz
