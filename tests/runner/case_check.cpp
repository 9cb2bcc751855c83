/*
 * Compares a finished run with its case and returns one text per problem found, an empty list
 * meaning a pass. A run that failed to complete yields a single problem. Otherwise status, stdout,
 * stderr and expected files are checked in turn and their problems accumulate, so one report shows
 * them together. The run's directory must still exist at that point, because expected files are
 * read from it.
 */
#include "case_check.h"

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "case_file.h"
#include "text.h"

namespace {

namespace fs = std::filesystem;

// Bytes shown on each side of the first difference.
constexpr size_t kDiffContext = 40;

std::string signal_name(int number) {
    static const struct {
        int number;
        const char* name;
    } names[] = {
        {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
        {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
        {SIGKILL, "SIGKILL"}, {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"},
        {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"}, {SIGSTKFLT, "SIGSTKFLT"},
        {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGSYS, "SIGSYS"},
    };
    for (const auto& entry : names)
        if (entry.number == number) return entry.name;
    // A number missing from the table still gets a readable text, such as "signal 40".
    return "signal " + std::to_string(number);
}

// If one string is a prefix of the other, the result is the shorter length: "ab" against "abc"
// gives 2. That offset can equal a string's size, so callers must not index with it unchecked.
size_t first_difference(const std::string& a, const std::string& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

// One excerpt line of a difference report, e.g.  ..."abc\n".
std::string excerpt(const std::string& data, size_t start, size_t end) {
    // The caller's end may lie past the data. Clamping it also decides whether the closing dots
    // appear, which tell cut text from text that really ends there.
    end = std::min(end, data.size());
    std::string shown = start > 0 ? "..." : "";
    shown += "\"" + escape_for_display(data.substr(start, end - start)) + "\"";
    if (end < data.size()) shown += "...";
    return shown;
}

std::string describe_difference(const std::string& what, const std::string& expected,
                                const std::string& actual) {
    size_t offset = first_difference(expected, actual);
    size_t line_start = expected.rfind('\n', offset == 0 ? 0 : offset - 1);
    line_start = (line_start == std::string::npos || offset == 0) ? 0 : line_start + 1;
    size_t line_number = 1;
    for (size_t n = 0; n < offset; ++n)
        if (expected[n] == '\n') ++line_number;

    // Sizes are unsigned, so the test prevents wraparound: offset 10 starts at 0, while offset 100
    // shows bytes 60 to 139.
    size_t start = offset > kDiffContext ? offset - kDiffContext : 0;
    size_t end = offset + kDiffContext;
    // Both labels have the same width, which lets one caret line serve both excerpts.
    const std::string expected_label = "  expected: ";
    const std::string actual_label = "  actual:   ";
    // Both share bytes start..offset, so the marker column is the same.
    size_t column = expected_label.size() + (start > 0 ? 3 : 0) + 1 +
                    escape_for_display(expected.substr(start, offset - start)).size();

    std::ostringstream report;
    report << what << " differs at byte " << offset << " (line " << line_number << ", column "
           << offset - line_start + 1 << "): expected " << expected.size() << " bytes, got " << actual.size()
           << "\n";
    report << expected_label << excerpt(expected, start, end) << "\n";
    report << actual_label << excerpt(actual, start, end) << "\n";
    report << std::string(column, ' ') << "^";
    return report.str();
}

// %g drops trailing zeros, so 10.0 prints as "10" and 0.5 as "0.5".
std::string format_seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

void check_expected_files(const TestCase& test_case, const std::string& dir,
                          std::vector<std::string>& problems) {
    for (const FileContent& expected : test_case.expected_files) {
        fs::path path = fs::path(dir) / expected.path;
        std::error_code error;
        // The error_code overloads do not throw; a failed lookup counts as a missing file.
        if (!fs::exists(path, error)) {
            problems.push_back("file " + expected.path + " was not created");
        } else if (!fs::is_regular_file(path, error)) {
            problems.push_back("file " + expected.path + " is not a regular file");
        } else {
            std::optional<std::string> actual = read_file(path.string());
            if (!actual)
                problems.push_back("file " + expected.path + " cannot be read");
            else if (*actual != expected.content)
                problems.push_back(describe_difference("file " + expected.path, expected.content, *actual));
        }
    }
}

}  // namespace

std::vector<std::string> find_problems(const RunnerConfig& config, const TestCase& test_case,
                                       const RunResult& result, const std::string& dir) {
    // These outcomes return alone, since comparing the output of an incomplete run would only add
    // misleading differences.
    if (!result.runner_error.empty()) return {result.runner_error};
    if (result.timed_out) return {"timeout after " + format_seconds(config.timeout_seconds) + " s"};
    if (result.output_overflow)
        return {"output exceeded " + std::to_string(kOutputLimit / (1024 * 1024)) + " MiB, stopped"};

    std::vector<std::string> problems;
    // A signaled run has no exit status of its own, so the expected status is not compared.
    if (result.signaled) {
        problems.push_back("killed by signal " + signal_name(result.signal_number) +
                           (result.core_dumped ? " (core dumped)" : ""));
    } else if (result.exit_status != test_case.expected_status) {
        problems.push_back("exit status: expected " + std::to_string(test_case.expected_status) + ", got " +
                           std::to_string(result.exit_status));
    }
    // Without an expected stdout, any output is accepted; stderr has no such exemption.
    if (test_case.expected_stdout && *test_case.expected_stdout != result.stdout_data)
        problems.push_back(describe_difference("stdout", *test_case.expected_stdout, result.stdout_data));
    if (test_case.expected_stderr != result.stderr_data)
        problems.push_back(describe_difference("stderr", test_case.expected_stderr, result.stderr_data));
    check_expected_files(test_case, dir, problems);
    return problems;
}
