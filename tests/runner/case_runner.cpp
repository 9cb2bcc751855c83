// case_runner: table-driven end-to-end tests for a console program.
//
// Usage: case_runner BINARY CASEFILE [CASEFILE...]
//
// Every case in every case file is run against BINARY in a fresh temporary
// directory; each failing case is reported with a readable difference, then
// a summary line "N cases, M failed" is printed.  Exit status: 0 if all
// cases pass, 1 if any fails, 2 for bad usage or a malformed case file.
//
// Environment: CASE_FILTER=substring runs only cases whose name contains it;
// CASE_TIMEOUT=seconds overrides the per-run timeout (default 10);
// CASE_SWITCHES=switches go before every case's arguments;
// CASE_SKIP_FILE=path names cases not to run (see skip_list_from_file);
// CASE_FIXTURES=directory holds the files fixture sections name.
//
// The case file format is described in tests/runner/README.md.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "case_check.h"
#include "case_directory.h"
#include "case_file.h"
#include "program_run.h"
#include "runner_config.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> run_and_check(const RunnerConfig& config, const TestCase& test_case) {
    CaseDirectory dir(config.temp_base);
    if (!dir.ok()) return {"cannot create case directory in " + config.temp_base + ": " + dir.error()};
    std::string setup_error = create_input_files(dir.path(), test_case.input_files);
    if (!setup_error.empty()) return {setup_error};
    RunResult result = run_program(config, test_case, dir.path());
    return find_problems(config, test_case, result, dir.path());
}

void report_failure(const TestCase& test_case, const std::vector<std::string>& problems) {
    std::string report =
        "FAIL " + test_case.source_file + ":" + std::to_string(test_case.line) + ": " + test_case.name + "\n";
    for (const std::string& problem : problems) report += indent_lines(problem, "    ");
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
}

// Pipes must not land on fds 0..2, where dup2 in the child would clobber them.
void ensure_standard_fds_open() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0) continue;
        int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

// The cases a skip list names, each as "FILE.t:case name" (FILE.t without
// its directory); blank lines and lines starting with # are comments.
std::vector<std::string> skip_list_from_file(const char* path) {
    std::vector<std::string> skipped;
    std::ifstream in(path);
    if (!in) throw CaseFileError{path, 0, "cannot read the skip list"};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') skipped.push_back(line);
    return skipped;
}

bool skipped(const std::vector<std::string>& skip_list, const TestCase& test_case) {
    const std::string key = fs::path(test_case.source_file).filename().string() + ":" + test_case.name;
    return std::find(skip_list.begin(), skip_list.end(), key) != skip_list.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BINARY CASEFILE [CASEFILE...]\n", argv[0]);
        return 2;
    }
    ensure_standard_fds_open();
    signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not kill the runner

    RunnerConfig config;
    config.binary_as_given = argv[1];
    std::optional<std::string> binary_path = resolve_binary(argv[1]);
    if (!binary_path) {
        std::fprintf(stderr, "case_runner: cannot execute %s\n", argv[1]);
        return 2;
    }
    config.binary_path = *binary_path;
    std::optional<double> timeout = timeout_from_environment();
    if (!timeout) {
        std::fprintf(stderr, "case_runner: CASE_TIMEOUT must be a positive number of seconds\n");
        return 2;
    }
    config.timeout_seconds = *timeout;
    config.temp_base = temp_base_from_environment();
    const char* filter = std::getenv("CASE_FILTER");
    config.filter = filter ? filter : "";
    config.switches = switches_from_environment();

    // Parse everything first so a malformed file stops the run before any case.
    std::vector<TestCase> cases;
    std::vector<std::string> skip_list;
    try {
        if (const char* skip_file = std::getenv("CASE_SKIP_FILE")) skip_list = skip_list_from_file(skip_file);
        for (int i = 2; i < argc; ++i) {
            std::vector<TestCase> parsed = parse_case_file(argv[i]);
            cases.insert(cases.end(), parsed.begin(), parsed.end());
        }
    } catch (const CaseFileError& error) {
        if (error.line > 0)
            std::fprintf(stderr, "case_runner: %s:%d: %s\n", error.file.c_str(), error.line,
                         error.message.c_str());
        else
            std::fprintf(stderr, "case_runner: %s: %s\n", error.file.c_str(), error.message.c_str());
        return 2;
    }

    size_t ran = 0, failed = 0;
    for (const TestCase& test_case : cases) {
        if (test_case.name.find(config.filter) == std::string::npos) continue;
        if (skipped(skip_list, test_case)) continue;
        ++ran;
        std::vector<std::string> problems = run_and_check(config, test_case);
        if (problems.empty()) continue;
        ++failed;
        report_failure(test_case, problems);
    }
    std::printf("%zu cases, %zu failed\n", ran, failed);
    return failed == 0 ? 0 : 1;
}
