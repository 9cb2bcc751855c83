// Reading the fuzzer's command line: kept apart so that the usage line and
// the options it names are in one place.
#include "fuzz_options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: fuzz BINARY [--switch SWITCH]... [--seed N] [--count N] [--first N] [--jobs N] "
                 "[--interval-ms N] [--out DIR] [--show] [--hazards]\n");
    std::exit(2);
}

}  // namespace

Options parse_options(int argc, char** argv) {
    if (argc < 2) usage();
    Options options;
    options.self = argv[0];
    options.binary = argv[1];
    // Options may come in any order. A repeated one overrides the earlier value, except --switch,
    // which adds to the list in the order given.
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // These two take no value, so they are handled before the check for a following argument
        // and may come last.
        if (option == "--show" || option == "--hazards") {
            (option == "--show" ? options.show : options.hazards) = true;
            continue;
        }
        // The next argument is taken as the value even if it starts with dashes: --switch --native
        // stores "--native".
        if (i + 1 >= argc) usage();
        const std::string value = argv[++i];
        // Low values are raised, not refused: --jobs 0 gives 1, --interval-ms 5 gives 10.
        if (option == "--switch") options.switches.push_back(value);
        else if (option == "--seed") options.seed = std::stoull(value);
        else if (option == "--count") options.count = std::stoull(value);
        else if (option == "--first") options.first = std::stoull(value);
        else if (option == "--jobs") options.jobs = std::max(1, std::stoi(value));
        else if (option == "--interval-ms") options.limits.interrupt_interval_ms = std::max(10, std::stoi(value));
        else if (option == "--out") options.out_dir = value;
        else usage();
    }
    return options;
}

RunCommand given_command(const Options& options) { return {options.binary, options.switches, false, {}, 0}; }
// Needs options.copy, which parse_options leaves empty and main fills in before the first run.
RunCommand copy_command(const Options& options) { return {options.copy, options.switches, false, {}, 0}; }

}  // namespace fuzz
