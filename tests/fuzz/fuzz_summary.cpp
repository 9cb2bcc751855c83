// Counting the runs and printing the summary, apart from the runs: the
// summary is how a long fuzz session shows what the programs reached.
#include "fuzz_summary.h"

#include <cstdio>

#include "fuzz_verdict.h"

namespace fuzz {

namespace {

// How the runs ended. A standard-mode run ends with status 0 both through
// BYE and at the end of input: what tells them apart is the marker line,
// which a BYE of the program's own comes before.
void print_endings(const FuzzWords& words, const Tally& total) {
    const auto all = static_cast<unsigned long long>(total.survived + total.failed);
    const auto status_0 = static_cast<unsigned long long>(total.ended_by_bye);
    const auto parse_errors = static_cast<unsigned long long>(total.parse_errors);
    if (words.standard) {
        const auto marker = static_cast<unsigned long long>(total.showed_marker);
        std::printf("fuzz: %llu programs ended with status 0 after their marker line, %llu with status 0 "
                    "before it, %llu otherwise; %llu had a parse error\n",
                    marker, status_0 - marker, all - status_0, parse_errors);
    } else {
        std::printf("fuzz: %llu programs ended through BYE, %llu at the end of input; %llu had a parse error\n",
                    status_0, all - status_0, parse_errors);
    }
}

}  // namespace

void count_run(const FuzzProgram& program, const RunResult& result, Tally& tally) {
    if (result.interrupts > 0) ++tally.interrupted;
    tally.interrupts += static_cast<std::uint64_t>(result.interrupts);
    if (result.end == RunResult::End::exited && result.code == 0) {
        ++tally.ended_by_bye;
        if (program.standard && shows_marker(result.output_tail)) ++tally.showed_marker;
    }
    if (result.parse_error) ++tally.parse_errors;
    for (std::size_t i = 0; i < kCodeCount; ++i)
        if (result.uncaught_codes.count(kCodes[i])) ++tally.uncaught[i];
}

void add_tally(const Tally& part, Tally& total) {
    total.survived += part.survived;
    total.failed += part.failed;
    total.interrupted += part.interrupted;
    total.interrupts += part.interrupts;
    total.ended_by_bye += part.ended_by_bye;
    total.showed_marker += part.showed_marker;
    total.parse_errors += part.parse_errors;
    for (std::size_t i = 0; i < kCodeCount; ++i) total.uncaught[i] += part.uncaught[i];
}

void print_summary(const Options& options, const FuzzWords& words, const Tally& total, double seconds) {
    print_endings(words, total);
    std::printf("fuzz: programs with an uncaught THROW of");
    for (std::size_t i = 0; i < kCodeCount; ++i)
        std::printf(" %d: %llu%s", kCodes[i], static_cast<unsigned long long>(total.uncaught[i]),
                    i + 1 < kCodeCount ? "," : "\n");
    std::printf("fuzz: seed %llu, programs %llu to %llu, %zu words: %llu survived, %llu failed; "
                "%llu needed Ctrl-C (%llu interrupts); %.1f s\n",
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.first),
                static_cast<unsigned long long>(options.first + options.count - 1), words.runnable.size(),
                static_cast<unsigned long long>(total.survived), static_cast<unsigned long long>(total.failed),
                static_cast<unsigned long long>(total.interrupted),
                static_cast<unsigned long long>(total.interrupts), seconds);
}

}  // namespace fuzz
