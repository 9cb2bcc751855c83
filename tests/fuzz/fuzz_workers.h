// Running the fuzz programs in parallel worker processes.
#pragma once

#include "fuzz_options.h"
#include "fuzz_summary.h"
#include "program_generator.h"

namespace fuzz {

// Forks one worker per job, each of which generates, runs, judges and
// reports its share of the programs; returns their tallies added up.
Tally run_all(const Options& options, const FuzzWords& words);

}  // namespace fuzz
