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
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "program_generator.h"
#include "program_run.h"
#include "word_list.h"

namespace {

// The throw codes whose uncaught reports the summary counts.
constexpr int kCodes[] = {-1, -3, -4, -5, -6, -8, -9, -10, -11, -21, -28};
constexpr std::size_t kCodeCount = std::size(kCodes);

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

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: fuzz BINARY [--switch SWITCH]... [--seed N] [--count N] [--first N] [--jobs N] "
                 "[--interval-ms N] [--out DIR] [--show] [--hazards]\n");
    std::exit(2);
}

Options parse_options(int argc, char** argv) {
    if (argc < 2) usage();
    Options options;
    options.self = argv[0];
    options.binary = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--show" || option == "--hazards") {
            (option == "--show" ? options.show : options.hazards) = true;
            continue;
        }
        if (i + 1 >= argc) usage();
        const std::string value = argv[++i];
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

// Bytes as they can be shown on a terminal: \n stays a line end, the
// other control bytes and 128-255 become \xHH, a backslash \\.
std::string escaped(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c == '\n' || (c >= 32 && c < 127 && c != '\\')) {
            text += static_cast<char>(c);
        } else if (c == '\\') {
            text += "\\\\";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    return text;
}

// The command as given, for the reports; the runs use the copy.
RunCommand given_command(const Options& options) { return {options.binary, options.switches, false, {}, 0}; }
RunCommand copy_command(const Options& options) { return {options.copy, options.switches, false, {}, 0}; }

// The options again, for a rerun of one program.
std::string rerun_line(const Options& options, std::uint64_t index) {
    std::string line = options.self + " " + options.binary;
    for (const std::string& name : options.switches) line += " --switch " + name;
    return line + " --seed " + std::to_string(options.seed) + " --first " + std::to_string(index) + " --count 1";
}

std::string make_directory(const std::string& path) {
    mkdir(path.c_str(), 0755);
    return path;
}

// A work directory holds only the files that write_program_files makes.
void remove_work_directory(const std::string& path) {
    for (const char* name : {"/quiet.fs", "/prog.fs", "/stdin.txt"}) unlink((path + name).c_str());
    rmdir(path.c_str());
}

// Whether the last output holds the marker line.
bool shows_marker(const std::string& output) {
    return output.find(std::string("\n") + kStandardMarker + "\n") != std::string::npos;
}

// Why a run failed, or an empty string if it survived.
std::string failure_of(const FuzzProgram& program, const RunResult& result) {
    switch (result.end) {
        case RunResult::End::not_started: return "could not start the binary";
        case RunResult::End::hung:
            return "still running after " + std::to_string(result.interrupts) + " interrupts (hang)";
        case RunResult::End::signalled: {
            // The fuzzer sends only SIGINT, and SIGKILL to a hang, which
            // is reported as one; these two come from outside.
            const bool outside = result.code == SIGKILL || result.code == SIGTERM;
            return std::string("killed by signal ") + strsignal(result.code) + " (" + std::to_string(result.code) +
                   ")" + (outside ? ", not sent by the fuzzer" : "");
        }
        case RunResult::End::exited: break;
    }
    if (program.standard) {
        if (result.code != 0) return "exit status " + std::to_string(result.code);
        if (!shows_marker(result.output_tail) && !program.may_end_early)
            return "status 0 without the marker line at the end: the session did not go on";
        return "";
    }
    if (result.code == 0) {
        const std::string bye = "\nBYE EXECUTED.\n";
        if (result.output_tail.size() < bye.size() ||
            result.output_tail.compare(result.output_tail.size() - bye.size(), bye.size(), bye) != 0)
            return "status 0 without the BYE message at the end";
        return "";
    }
    if (result.code == 10) {
        const std::string end = "END OF FILE\nEnter to continue...";
        if (result.output_tail.size() < end.size() ||
            result.output_tail.compare(result.output_tail.size() - end.size(), end.size(), end) != 0)
            return "status 10 without the end-of-input message at the end";
        return "";
    }
    return "exit status " + std::to_string(result.code);
}

// Saves the failing program where it can be rerun by hand.
std::string save_failure(const Options& options, std::uint64_t index, const FuzzProgram& program) {
    const std::string directory = make_directory(make_directory(options.out_dir + "/fuzz-failures") + "/seed-" +
                                                 std::to_string(options.seed) + "-program-" +
                                                 std::to_string(index));
    write_program_files(directory, program);
    std::ofstream script(directory + "/run.sh");
    script << "#!/bin/sh\n# " << rerun_line(options, index) << "\n"
           << "cd \"$(dirname \"$0\")\" && exec " << command_line(given_command(options), program) << "\n";
    return directory;
}

void report_failure(const Options& options, std::uint64_t index, const FuzzProgram& program,
                    const RunResult& result, const std::string& reason) {
    const std::string saved = save_failure(options, index, program);
    std::ostringstream text;
    text << "FAIL seed " << options.seed << " program " << index << ": " << reason << "\n"
         << "  rerun: " << rerun_line(options, index) << "   (files in " << saved << ")\n"
         << "  command: " << command_line(given_command(options), program) << "\n";
    if (program.use_file) text << "--- prog.fs\n" << escaped(program.file_text) << "\n";
    text << "--- stdin\n" << escaped(program.stdin_text) << "\n"
         << "--- last output (" << result.output_bytes << " bytes in all)\n" << escaped(result.output_tail) << "\n";
    if (!result.error_head.empty()) text << "--- standard error\n" << escaped(result.error_head) << "\n";
    text << "---\n";
    const std::string all = text.str();
    // One write, so that the reports of parallel workers do not mix.
    if (write(STDOUT_FILENO, all.data(), all.size()) < 0) std::perror("fuzz");
}

void show_program(std::uint64_t index, const FuzzProgram& program) {
    std::ostringstream text;
    text << "=== program " << index << (program.quiet ? " quiet" : "") << "\n";
    if (program.use_file) text << "--- prog.fs\n" << escaped(program.file_text) << "\n";
    text << "--- stdin\n" << escaped(program.stdin_text) << "\n";
    const std::string all = text.str();
    if (write(STDOUT_FILENO, all.data(), all.size()) < 0) std::perror("fuzz");
}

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

// Runs every program whose index is `worker` modulo the job count.
Tally run_share(const Options& options, const FuzzWords& words, int worker) {
    const std::string directory = make_directory(options.out_dir + "/fuzz-work-" + std::to_string(getpid()));
    Tally tally;
    for (std::uint64_t i = options.first + worker; i < options.first + options.count;
         i += static_cast<std::uint64_t>(options.jobs)) {
        const FuzzProgram program = generate_program(words, options.seed, i);
        if (options.show) show_program(i, program);
        const RunResult result = run_program(copy_command(options), directory, program, options.limits);
        count_run(program, result, tally);
        const std::string reason = failure_of(program, result);
        if (reason.empty()) {
            ++tally.survived;
        } else {
            ++tally.failed;
            report_failure(options, i, program, result, reason);
        }
    }
    remove_work_directory(directory);
    return tally;
}

// Forks one worker per job; each sends its tally back through a pipe.
Tally run_all(const Options& options, const FuzzWords& words) {
    std::vector<std::pair<pid_t, int>> workers;
    for (int worker = 0; worker < options.jobs; ++worker) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const Tally tally = run_share(options, words, worker);
            const bool sent = write(fds[1], &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally);
            _exit(sent ? 0 : 1);
        }
        close(fds[1]);
        if (pid > 0) workers.emplace_back(pid, fds[0]);
    }
    Tally total;
    for (const auto& [pid, fd] : workers) {
        Tally tally;
        if (read(fd, &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally)) {
            add_tally(tally, total);
        } else {
            ++total.failed;  // the worker itself died
        }
        close(fd);
        waitpid(pid, nullptr, 0);
    }
    return total;
}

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
    Options options = parse_options(argc, argv);
    char* absolute = realpath(options.binary.c_str(), nullptr);
    if (absolute == nullptr) {
        std::fprintf(stderr, "fuzz: no binary %s\n", options.binary.c_str());
        return 2;
    }
    options.binary = absolute;
    std::free(absolute);
    make_directory(options.out_dir);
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
    const std::string words_directory = make_directory(options.out_dir + "/fuzz-words-" + std::to_string(getpid()));
    const std::optional<FuzzWords> read = read_fuzz_words(copy_command(options), words_directory, options.hazards);
    if (!read) {
        std::fprintf(stderr, "fuzz: could not read the word list from %s\n", options.binary.c_str());
        unlink(options.copy.c_str());
        return 2;
    }
    const FuzzWords& words = *read;
    remove_work_directory(words_directory);

    const Tally total = run_all(options, words);
    unlink(options.copy.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    print_summary(options, words, total, seconds);
    return total.failed == 0 ? 0 : 1;
}
