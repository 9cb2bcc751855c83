// The counts that the fuzzer's summary gives: each worker keeps a tally
// of its runs, and the parent adds them up and prints them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fuzz_options.h"
#include "program_generator.h"
#include "program_run.h"

namespace fuzz {

// The throw codes whose uncaught reports the summary counts.
constexpr int kCodes[] = {-1, -3, -4, -5, -6, -8, -9, -10, -11, -21, -28};
constexpr std::size_t kCodeCount = std::size(kCodes);

// What one worker found, sent back to the parent through a pipe.
struct Tally {
    std::uint64_t survived = 0;
    std::uint64_t failed = 0;
    std::uint64_t interrupted = 0;  // programs that needed Ctrl-C
    std::uint64_t interrupts = 0;
    std::uint64_t ended_by_bye = 0;  // status 0: BYE, and in the standard mode also the end of input
    std::uint64_t showed_marker = 0;  // standard mode: status 0 after the marker line
    std::uint64_t parse_errors = 0;  // programs with at least one
    // Programs that printed "UNCAUGHT THROW n", for the codes of interest.
    std::uint64_t uncaught[kCodeCount] = {};
};

// Counts how the run ended; whether it survived the caller counts.
void count_run(const FuzzProgram& program, const RunResult& result, Tally& tally);
void add_tally(const Tally& part, Tally& total);

void print_summary(const Options& options, const FuzzWords& words, const Tally& total, double seconds);

}  // namespace fuzz
