// The differential test of native mode: random programs from the fuzz
// test's generator must print the same with --native as without.
//
//   differential BINARY [--seed N] [--first N] [--count N]
//
// Every run starts BINARY itself (with --native, or without), with the
// same fixed environment and no address-space randomization, so that a
// program prints the same each time it runs in a mode. A program takes
// part only if its output does not depend on where things lie: it must
// print the same in the default mode when every definition is moved by
// 64 bytes, the strings on the process stack by an environment entry and
// the switch --, and the mapped memory (the return stack) by a larger
// stack limit, and it must not need Ctrl-C (whose moment varies).
// Words that show the layout itself (SEE, WORDS, DUMP, HERE, addresses of
// words) or the time (RDTSC) are left out of the programs.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "program_generator.h"
#include "program_run.h"
#include "word_list.h"

namespace {

const char* const kLayoutWords[] = {"SEE", "WORDS", "DUMP",  "HERE", "UNUSED", "DP",  "LATEST",  "BUILT-IN",
                                    "'",   "[']",   ">CFA",  ">DFA", "CFA>",   "ID.", "GET-BRK", "INLINE",
                                    ";CODE", "PRINT-STACK-TRACE", "RDTSC"};

void leave_out_layout_words(std::vector<std::string>& names) {
    std::erase_if(names, [](const std::string& name) {
        return std::find(std::begin(kLayoutWords), std::end(kLayoutWords), name) != std::end(kLayoutWords);
    });
}

// Phrases that the generator writes itself may name the words that show
// the layout, or measure the room that native code takes, or read the
// environment, which the moved run changes.
bool mentions_layout_word(const FuzzProgram& program) {
    static const char* const kShown[] = {"SEE", "WORDS", "DUMP", "HERE", "UNUSED", "ENVIRON"};
    std::istringstream text(program.file_text + "\n" + program.stdin_text);
    for (std::string word; text >> word;)
        if (std::find(std::begin(kShown), std::end(kShown), word) != std::end(kShown)) return true;
    return false;
}

// The banner's count of free cells differs by the native mode's own words
// and its larger data area: the count becomes N, in the tail and in the
// number of bytes (found in the head, where the banner is).
bool free_cells_count(const std::string& text, std::size_t& start, std::size_t& end) {
    end = text.find(" CELLS REMAINING");
    if (end == std::string::npos) return false;
    const std::size_t line = text.rfind('\n', end);
    start = line == std::string::npos ? 0 : line + 1;
    return true;
}

RunResult without_free_cells(RunResult result) {
    std::size_t start = 0, end = 0;
    if (free_cells_count(result.output_head, start, end)) result.output_bytes -= end - start - 1;
    if (free_cells_count(result.output_tail, start, end))
        result.output_tail = result.output_tail.substr(0, start) + "N" + result.output_tail.substr(end);
    return result;
}

// The same program with every later definition 64 bytes further on.
FuzzProgram shifted(FuzzProgram program) {
    const std::string pad = "CREATE LAYOUT-SHIFT 64 ALLOT\n";
    if (program.use_file) program.file_text = pad + program.file_text;
    else program.stdin_text = pad + program.stdin_text;
    return program;
}

bool same(const RunResult& a, const RunResult& b) {
    return a.end == b.end && a.code == b.code && a.output_bytes == b.output_bytes && a.output_tail == b.output_tail &&
           a.error_head == b.error_head;
}

std::uint64_t number_after(int& i, int argc, char** argv) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "differential: %s needs a number\n", argv[i]);
        std::exit(2);
    }
    return std::strtoull(argv[++i], nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: differential BINARY [--seed N] [--first N] [--count N]\n");
        return 2;
    }
    // The environment of every run; the moved run adds an entry, which
    // moves the argument strings and the stack below them, and its stack
    // limit, twice the 128 MB gap the kernel keeps at least above the
    // mappings, moves them down.
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LANG=C"};
    std::vector<std::string> moved_environment = environment;
    moved_environment.push_back("LAYOUT_SHIFT=" + std::string(64, 'x'));
    const RunCommand threaded_run = {argv[1], {}, true, environment, 0};
    const RunCommand moved_run = {argv[1], {"--"}, true, moved_environment, 256ul << 20};
    const RunCommand native_run = {argv[1], {"--native"}, true, environment, 0};
    std::uint64_t seed = 1, first = 0, count = 300;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--seed") seed = number_after(i, argc, argv);
        else if (option == "--first") first = number_after(i, argc, argv);
        else if (option == "--count") count = number_after(i, argc, argv);
        else {
            std::fprintf(stderr, "differential: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    char directory_template[] = "/tmp/differential.XXXXXX";
    const char* directory = mkdtemp(directory_template);
    if (directory == nullptr) return 2;
    std::optional<FuzzWords> words = read_fuzz_words(threaded_run, directory, false);
    if (!words) {
        std::fprintf(stderr, "differential: could not read the word list from %s\n", argv[1]);
        return 2;
    }
    for (auto* names : {&words->runnable, &words->compilable, &words->nameable}) leave_out_layout_words(*names);

    const RunLimits limits;
    std::uint64_t compared = 0, differed = 0;
    for (std::uint64_t index = first; index < first + count; ++index) {
        const FuzzProgram program = generate_program(*words, seed, index);
        if (mentions_layout_word(program)) continue;
        const RunResult threaded = without_free_cells(run_program(threaded_run, directory, program, limits));
        if (threaded.interrupts > 0) continue;
        const RunResult moved = without_free_cells(run_program(moved_run, directory, shifted(program), limits));
        if (!same(threaded, moved) || moved.interrupts > 0) continue;
        const RunResult translated = without_free_cells(run_program(native_run, directory, program, limits));
        if (translated.interrupts > 0) continue;  // it ran long: the moment of Ctrl-C decides
        ++compared;
        if (same(threaded, translated)) continue;
        // A data stack that underflows: threaded code writes the cells
        // above it in place (4+ on an empty stack adds to argc), and
        // INTERPRET's repair reports -4 for that; native code may work on
        // them in registers and leave them alone, without the report.
        if (threaded.uncaught_codes.count(-4) != 0) {
            --compared;
            continue;
        }
        // A string printed up to the end of the data area (a length that
        // runs off it) is longer in native mode, whose data area is larger.
        constexpr std::size_t kDataAreaSized = 64 * 1024;
        if (threaded.output_bytes >= kDataAreaSized && translated.output_bytes > threaded.output_bytes) {
            --compared;
            continue;
        }
        ++differed;
        std::printf("DIFFERS seed %llu index %llu\n--- prog.fs\n%s--- stdin\n%s--- default (status %d)\n%s\n"
                    "--- native (status %d)\n%s\n--- bytes %zu and %zu, standard error:\n%s\n---\n%s\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(index),
                    program.use_file ? program.file_text.c_str() : "", program.stdin_text.c_str(), threaded.code,
                    threaded.output_tail.c_str(), translated.code, translated.output_tail.c_str(),
                    threaded.output_bytes, translated.output_bytes, threaded.error_head.c_str(),
                    translated.error_head.c_str());
    }
    for (const char* name : {"/quiet.fs", "/prog.fs", "/stdin.txt"}) unlink((std::string(directory) + name).c_str());
    rmdir(directory);
    std::printf("%llu programs, %llu compared, %llu differed\n", static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(compared), static_cast<unsigned long long>(differed));
    return differed == 0 && compared > 0 ? 0 : 1;
}
