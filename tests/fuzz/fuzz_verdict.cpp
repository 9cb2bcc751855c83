// The judgement of one run, apart from running it and from reporting it:
// the rules for an acceptable ending are the fuzz test's whole point.
#include "fuzz_verdict.h"

#include <signal.h>

#include <cstring>

namespace fuzz {

bool shows_marker(const std::string& output) {
    return output.find(std::string("\n") + kStandardMarker + "\n") != std::string::npos;
}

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
        if (!result.output_tail.ends_with("\nBYE EXECUTED.\n")) return "status 0 without the BYE message at the end";
        return "";
    }
    if (result.code == 10) {
        if (!result.output_tail.ends_with("END OF FILE\nEnter to continue..."))
            return "status 10 without the end-of-input message at the end";
        return "";
    }
    return "exit status " + std::to_string(result.code);
}

}  // namespace fuzz
