// Printing and saving single programs, apart from the runs: each report is
// written at once, so that the reports of parallel workers do not mix.
#include "fuzz_reports.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fuzz_directories.h"

namespace fuzz {

namespace {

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

// The options again, for a rerun of one program.
std::string rerun_line(const Options& options, std::uint64_t index) {
    std::string line = options.self + " " + options.binary;
    for (const std::string& name : options.switches) line += " --switch " + name;
    return line + " --seed " + std::to_string(options.seed) + " --first " + std::to_string(index) + " --count 1";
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

}  // namespace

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

}  // namespace fuzz
