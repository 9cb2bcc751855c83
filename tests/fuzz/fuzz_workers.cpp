// The run loop, apart from the judging and reporting it calls: which
// worker runs which programs, and how each tally comes back to the parent.
#include "fuzz_workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "fuzz_directories.h"
#include "fuzz_reports.h"
#include "fuzz_verdict.h"
#include "program_run.h"

namespace fuzz {

namespace {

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

}  // namespace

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

}  // namespace fuzz
