// The fuzz test: many random programs, each run through the real binary,
// must all end through BYE (status 0) or the end of input (status 10),
// never by a signal and never by hanging: a program that runs long gets
// a Ctrl-C every interval, and one still running after eight is a hang.
//
//   fuzz BINARY [--switch SWITCH]... [--seed N] [--count N] [--first N]
//               [--jobs N] [--interval-ms N] [--out DIR] [--show] [--hazards]
//
// Each --switch SWITCH goes before the program's arguments of every run
// (--switch --native for native mode), so that the runs use the private
// copy of BINARY itself, not a wrapper that starts the shared one. With
// --switch --standard the programs are the standard mode's: each must
// print its marker line at the end (unless a BYE of its own came first)
// and end with status 0.
//
// Program i of seed s is always the same (for a given word list, which
// is read from the binary's WORDS). A failure prints the seed, the index,
// the reason and the program, and saves the program's files with a
// script that reruns it under DIR (default: the current directory).
// --first N --count 1 reruns one program; --show prints each program.
// --hazards also makes the programs that the machine is known not to
// recover from: stores into S0, R0 and the input variables through an
// unbalanced THEN, TO into words that are no VALUE, a new THROW.
//
// This file starts the fuzzer (the binary's copy, the word list) and ends
// it; the options, the run loop, the verdict on each run, the reports and
// the summary are each in a fuzz_*.cpp file of their own.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "fuzz_directories.h"
#include "fuzz_options.h"
#include "fuzz_summary.h"
#include "fuzz_workers.h"
#include "program_generator.h"
#include "word_list.h"

namespace {

// The runs use a copy of the binary: the build directory is shared, and a
// rebuild while the fuzzer runs would otherwise fail the runs that start
// while the new binary is being written.
bool copy_binary(const std::string& from, const std::string& to) {
    std::ifstream source(from, std::ios::binary);
    std::ofstream target(to, std::ios::binary | std::ios::trunc);
    target << source.rdbuf();
    target.close();
    return source && target && chmod(to.c_str(), 0755) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    fuzz::Options options = fuzz::parse_options(argc, argv);
    char* absolute = realpath(options.binary.c_str(), nullptr);
    if (absolute == nullptr) {
        std::fprintf(stderr, "fuzz: no binary %s\n", options.binary.c_str());
        return 2;
    }
    options.binary = absolute;
    std::free(absolute);
    fuzz::make_directory(options.out_dir);
    // Absolute, since each run changes into a directory of its own.
    if (char* out = realpath(options.out_dir.c_str(), nullptr)) {
        options.out_dir = out;
        std::free(out);
    }
    options.copy = options.out_dir + "/fuzz-binary-" + std::to_string(getpid());
    if (!copy_binary(options.binary, options.copy)) {
        std::fprintf(stderr, "fuzz: could not copy %s to %s\n", options.binary.c_str(), options.copy.c_str());
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    const std::string words_directory =
        fuzz::make_directory(options.out_dir + "/fuzz-words-" + std::to_string(getpid()));
    const std::optional<FuzzWords> read =
        read_fuzz_words(fuzz::copy_command(options), words_directory, options.hazards);
    if (!read) {
        std::fprintf(stderr, "fuzz: could not read the word list from %s\n", options.binary.c_str());
        unlink(options.copy.c_str());
        return 2;
    }
    const FuzzWords& words = *read;
    fuzz::remove_work_directory(words_directory);

    const fuzz::Tally total = fuzz::run_all(options, words);
    unlink(options.copy.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fuzz::print_summary(options, words, total, seconds);
    return total.failed == 0 ? 0 : 1;
}
