#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;
    // Close-on-exec so the child keeps only the ends moved onto 0, 1 and 2.
    bool open() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read_end = fds[0];
        write_end = fds[1];
        return true;
    }
    void close_both() {
        close_fd(read_end);
        close_fd(write_end);
    }
};

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The runner's environment, with the case's settings replacing or adding.
std::vector<std::string> child_environment(const std::vector<EnvSetting>& settings) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const EnvSetting& setting : settings)
            if (setting.name == name) overridden = true;
        if (!overridden) env.push_back(text);
    }
    for (const EnvSetting& setting : settings) env.push_back(setting.name + "=" + setting.value);
    return env;
}

// Between fork and exec only async-signal-safe calls are allowed.
void write_to_stderr(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) {
        // Nothing more can be done in a child that failed to start.
    }
}

[[noreturn]] void fail_in_child(const char* what, const char* path) {
    write_to_stderr("case_runner: ");
    write_to_stderr(what);
    write_to_stderr(path);
    write_to_stderr("\n");
    _exit(127);
}

struct ChildLaunch {
    const char* binary_path;
    const char* directory;
    char** argv;
    char** envp;
};

[[noreturn]] void become_child(const ChildLaunch& launch, const Pipe& in, const Pipe& out, const Pipe& err) {
    setpgid(0, 0);  // own group, so a timeout can kill everything it started
    if (dup2(in.read_end, STDIN_FILENO) < 0 || dup2(out.write_end, STDOUT_FILENO) < 0 ||
        dup2(err.write_end, STDERR_FILENO) < 0)
        _exit(127);
    if (chdir(launch.directory) != 0) fail_in_child("cannot enter case directory ", launch.directory);
    signal(SIGPIPE, SIG_DFL);  // the runner ignores it; the program under test must not
    execve(launch.binary_path, launch.argv, launch.envp);
    fail_in_child("cannot execute ", launch.binary_path);
}

// Our side of the child's three standard streams.
struct ChildStreams {
    int stdin_fd = -1;
    int stdout_fd = -1;
    int stderr_fd = -1;
    const std::string* input = nullptr;
    size_t written = 0;

    void close_all() {
        close_fd(stdin_fd);
        close_fd(stdout_fd);
        close_fd(stderr_fd);
    }
};

// Writes what the pipe takes now; a child that stops reading (EPIPE) simply
// gets no more input, which is not in itself a failure.
void feed_stdin(ChildStreams& streams) {
    const std::string& input = *streams.input;
    size_t chunk = std::min<size_t>(input.size() - streams.written, 65536);
    ssize_t n = write(streams.stdin_fd, input.data() + streams.written, chunk);
    if (n > 0)
        streams.written += static_cast<size_t>(n);
    else if (n < 0 && errno != EAGAIN && errno != EINTR)
        close_fd(streams.stdin_fd);
    if (streams.written == input.size()) close_fd(streams.stdin_fd);
}

void read_available(int& fd, std::string& sink, RunResult& result) {
    char buffer[65536];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        sink.append(buffer, static_cast<size_t>(n));
        if (sink.size() > kOutputLimit) result.output_overflow = true;
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        close_fd(fd);
    }
}

// One poll round over whichever streams are still open; with none open it
// just sleeps for wait_ms.
void service_streams(ChildStreams& streams, int wait_ms, RunResult& result) {
    pollfd fds[3];
    int count = 0;
    int stdin_slot = -1, stdout_slot = -1, stderr_slot = -1;
    if (streams.stdin_fd >= 0) {
        stdin_slot = count;
        fds[count++] = {streams.stdin_fd, POLLOUT, 0};
    }
    if (streams.stdout_fd >= 0) {
        stdout_slot = count;
        fds[count++] = {streams.stdout_fd, POLLIN, 0};
    }
    if (streams.stderr_fd >= 0) {
        stderr_slot = count;
        fds[count++] = {streams.stderr_fd, POLLIN, 0};
    }
    if (poll(fds, static_cast<nfds_t>(count), wait_ms) <= 0) return;  // caller rechecks the clock
    if (stdin_slot >= 0 && fds[stdin_slot].revents) feed_stdin(streams);
    if (stdout_slot >= 0 && fds[stdout_slot].revents)
        read_available(streams.stdout_fd, result.stdout_data, result);
    if (stderr_slot >= 0 && fds[stderr_slot].revents)
        read_available(streams.stderr_fd, result.stderr_data, result);
}

// Checks for exit without reaping, so the pid (and thus the process group
// id) stays reserved until we have killed any stragglers in the group.
bool child_has_exited(pid_t pid) {
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD;
    return info.si_pid == pid;
}

void reap_child(pid_t pid, RunResult& result) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return;
    }
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signaled = true;
        result.signal_number = WTERMSIG(status);
        result.core_dumped = WCOREDUMP(status);
    }
}

void kill_process_group(pid_t pid) { kill(-pid, SIGKILL); }

int milliseconds_until(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count() + 1, 0));
}

void supervise_child(pid_t pid, ChildStreams& streams, double timeout_seconds, RunResult& result) {
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(timeout_seconds));
    bool reaped = false;
    for (;;) {
        if (!reaped && child_has_exited(pid)) {
            // Background processes it left behind would keep our pipes open.
            kill_process_group(pid);
            reap_child(pid, result);
            reaped = true;
            close_fd(streams.stdin_fd);
        }
        if (reaped && streams.stdout_fd < 0 && streams.stderr_fd < 0) break;
        if (Clock::now() >= deadline || result.output_overflow) {
            kill_process_group(pid);
            if (!reaped) reap_child(pid, result);
            result.timed_out = !result.output_overflow;
            break;
        }
        // Output streams report the usual exit as end of file at once; only
        // the rarer cases need the exit status polled, so shorter waits then.
        bool reading_output = streams.stdout_fd >= 0 || streams.stderr_fd >= 0;
        int wait_ms = std::min(milliseconds_until(deadline), reading_output ? 50 : 5);
        service_streams(streams, wait_ms, result);
    }
    streams.close_all();
}

}  // namespace

RunResult run_program(const RunnerConfig& config, const TestCase& test_case, const std::string& dir) {
    RunResult result;
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open()) {
        result.runner_error = std::string("cannot create pipes: ") + std::strerror(errno);
        in.close_both();
        out.close_both();
        err.close_both();
        return result;
    }

    std::vector<std::string> arg_strings{config.binary_as_given};
    arg_strings.insert(arg_strings.end(), config.switches.begin(), config.switches.end());
    arg_strings.insert(arg_strings.end(), test_case.args.begin(), test_case.args.end());
    std::vector<char*> argv = pointers_to(arg_strings);
    std::vector<std::string> env_strings = child_environment(test_case.env);
    std::vector<char*> envp = pointers_to(env_strings);
    ChildLaunch launch{config.binary_path.c_str(), dir.c_str(), argv.data(), envp.data()};

    std::fflush(nullptr);  // nothing buffered may be inherited by the child
    pid_t pid = fork();
    if (pid < 0) {
        result.runner_error = std::string("cannot fork: ") + std::strerror(errno);
        in.close_both();
        out.close_both();
        err.close_both();
        return result;
    }
    if (pid == 0) become_child(launch, in, out, err);

    // Set here too, so the group surely exists before we may signal it.
    setpgid(pid, pid);
    close_fd(in.read_end);
    close_fd(out.write_end);
    close_fd(err.write_end);

    ChildStreams streams;
    streams.stdin_fd = in.write_end;
    streams.stdout_fd = out.read_end;
    streams.stderr_fd = err.read_end;
    streams.input = &test_case.stdin_data;
    fcntl(streams.stdin_fd, F_SETFL, O_NONBLOCK);  // never block on a child that stopped reading
    if (test_case.stdin_data.empty()) close_fd(streams.stdin_fd);

    supervise_child(pid, streams, config.timeout_seconds, result);
    return result;
}
