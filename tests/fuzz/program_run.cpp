// One fuzz program run as a child process: its files written to a fresh
// directory, its output captured through pipes while a supervisor sends
// Ctrl-C to programs that run long and calls a run that outlasts them a hang.
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kTailBytes = 256;
constexpr std::size_t kHeadBytes = 4096;
constexpr std::size_t kErrorHeadBytes = 512;

using Clock = std::chrono::steady_clock;

void write_file(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::vector<std::string> arguments(const RunCommand& command, const FuzzProgram& program) {
    std::vector<std::string> args = {command.binary};
    args.insert(args.end(), command.switches.begin(), command.switches.end());
    if (program.quiet) args.push_back("/f:quiet.fs");
    if (program.use_file) args.push_back("/f:prog.fs");
    return args;
}

// In the child: stdin from stdin.txt, both outputs into the pipes, and
// death with the fuzzer, so that no binary outlives an interrupted run.
[[noreturn]] void exec_child(const std::string& directory, const RunCommand& command,
                             const std::vector<std::string>& args, int out_fd, int err_fd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(directory.c_str()) != 0) _exit(126);
    const int in_fd = open("stdin.txt", O_RDONLY);
    if (in_fd < 0) _exit(126);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    for (int fd = 3; fd < 64; ++fd) close(fd);
    signal(SIGINT, SIG_DFL);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (command.repeatable) {
        personality(ADDR_NO_RANDOMIZE);
        rlimit stack;
        if (command.stack_limit != 0 && getrlimit(RLIMIT_STACK, &stack) == 0) {
            stack.rlim_cur = std::min<rlim_t>(command.stack_limit, stack.rlim_max);
            setrlimit(RLIMIT_STACK, &stack);
        }
        std::vector<char*> envp;
        for (const std::string& entry : command.environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
    } else {
        execv(argv[0], argv.data());
    }
    _exit(127);
}

// What the run has written so far: only the size, the last bytes of
// standard output and the first of standard error are kept, as an
// endless loop can print a great deal.
struct Capture {
    std::size_t output_bytes = 0;
    std::string output_head;
    std::string output_tail;
    std::string error_head;
    bool parse_error = false;
    std::set<int> uncaught_codes;
    std::string unscanned;  // output not yet searched for THROW reports

    void add_output(const char* bytes, std::size_t count) {
        output_bytes += count;
        if (output_head.size() < kHeadBytes) output_head.append(bytes, std::min(count, kHeadBytes - output_head.size()));
        output_tail.append(bytes, count);
        if (output_tail.size() > 2 * kTailBytes) output_tail.erase(0, output_tail.size() - kTailBytes);
        unscanned.append(bytes, count);
        scan_reports();
    }
    void add_error(const char* bytes, std::size_t count) {
        if (error_head.size() < kErrorHeadBytes) error_head.append(bytes, std::min(count, kErrorHeadBytes));
        if (error_head.find("PARSE ERROR: ") != std::string::npos) parse_error = true;
    }

    // Collects the codes of "UNCAUGHT THROW n " lines. A report cut by
    // the end of a read is kept for the next one, and so are the last
    // bytes, which may begin one.
    void scan_reports() {
        static const std::string kReport = "UNCAUGHT THROW ";
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = unscanned.find(kReport, from);
            if (at == std::string::npos) break;
            const std::size_t end = unscanned.find(' ', at + kReport.size());
            if (end == std::string::npos) {
                unscanned.erase(0, at);
                return;
            }
            uncaught_codes.insert(std::atoi(unscanned.c_str() + at + kReport.size()));
            from = end;
        }
        const std::size_t tail = unscanned.size() > kReport.size() ? unscanned.size() - kReport.size() : 0;
        unscanned.erase(0, std::max(from, tail));
    }
};

// Reads what is there; returns false once the pipe is at its end.
bool drain(int fd, Capture& capture, bool is_output) {
    char buffer[65536];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return false;
    if (is_output) capture.add_output(buffer, static_cast<std::size_t>(count));
    else capture.add_error(buffer, static_cast<std::size_t>(count));
    return true;
}

int milliseconds_until(Clock::time_point when) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// Collects the output until both pipes end, sending SIGINT at every
// interval; after the last allowed interrupt the child is killed.
bool supervise(pid_t child, int out_fd, int err_fd, const RunLimits& limits, Capture& capture,
               int& interrupts) {
    const auto interval = std::chrono::milliseconds(limits.interrupt_interval_ms);
    auto next_interrupt = Clock::now() + interval;
    bool out_open = true;
    bool err_open = true;
    while (out_open || err_open) {
        pollfd fds[2] = {{out_open ? out_fd : -1, POLLIN, 0}, {err_open ? err_fd : -1, POLLIN, 0}};
        const int ready = poll(fds, 2, milliseconds_until(next_interrupt));
        if (ready > 0) {
            if (fds[0].revents) out_open = drain(out_fd, capture, true);
            if (fds[1].revents) err_open = drain(err_fd, capture, false);
            continue;
        }
        if (Clock::now() < next_interrupt) continue;
        if (interrupts == limits.interrupts_before_hang) {
            kill(child, SIGKILL);
            return false;
        }
        kill(child, SIGINT);
        ++interrupts;
        next_interrupt += interval;
    }
    return true;
}

}  // namespace

void write_program_files(const std::string& directory, const FuzzProgram& program) {
    write_file(directory + "/quiet.fs", ": TEST-MODE ;\n");
    write_file(directory + "/prog.fs", program.file_text);
    write_file(directory + "/stdin.txt", program.stdin_text);
}

std::string command_line(const RunCommand& command, const FuzzProgram& program) {
    std::string line;
    for (const std::string& arg : arguments(command, program)) line += arg + " ";
    return line + "<stdin.txt";
}

RunResult run_program(const RunCommand& command, const std::string& directory, const FuzzProgram& program,
                      const RunLimits& limits) {
    RunResult result;
    write_program_files(directory, program);
    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0) return result;
    if (pipe2(err_pipe, O_CLOEXEC) != 0) {
        close(out_pipe[0]);
        close(out_pipe[1]);
        return result;
    }
    const std::vector<std::string> args = arguments(command, program);
    const pid_t child = fork();
    if (child == 0) exec_child(directory, command, args, out_pipe[1], err_pipe[1]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (child < 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        return result;
    }
    Capture capture;
    const bool ended = supervise(child, out_pipe[0], err_pipe[0], limits, capture, result.interrupts);
    close(out_pipe[0]);
    close(err_pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.output_bytes = capture.output_bytes;
    result.output_tail = capture.output_tail.size() > kTailBytes
                             ? capture.output_tail.substr(capture.output_tail.size() - kTailBytes)
                             : capture.output_tail;
    result.output_head = capture.output_head;
    result.error_head = capture.error_head;
    result.uncaught_codes = capture.uncaught_codes;
    result.parse_error = capture.parse_error;
    if (!ended) {
        result.end = RunResult::End::hung;
    } else if (WIFSIGNALED(status)) {
        result.end = RunResult::End::signalled;
        result.code = WTERMSIG(status);
    } else {
        result.end = RunResult::End::exited;
        result.code = WEXITSTATUS(status);
    }
    return result;
}
