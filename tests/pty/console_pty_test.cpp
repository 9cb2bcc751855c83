// The console on a real terminal: each scenario drives the program through
// a pseudo-terminal with the keys a user would press and checks the screen,
// the output and the exit status.
//
//   console_pty_test PROGRAM SCENARIO
//
// The scenarios themselves are in editor_scenarios.cpp,
// system_scenarios.cpp and standard_scenarios.cpp.
#include <cstdio>
#include <cstring>

#include "console_scenarios.h"

namespace {

struct Scenario {
    const char* name;
    void (*run)(ConsoleTest&);
};

constexpr Scenario kScenarios[] = {
    {"editing_keys", scenarios::editing_keys},
    {"insert_key", scenarios::insert_key},
    {"history_keys", scenarios::history_keys},
    {"complete_builtin_words", scenarios::complete_builtin_words},
    {"complete_defined_words", scenarios::complete_defined_words},
    {"output_stays_on_the_line", scenarios::output_stays_on_the_line},
    {"interrupt_drops_the_line", scenarios::interrupt_drops_the_line},
    {"end_of_input", scenarios::end_of_input},
    {"exit_waits_for_a_key", scenarios::exit_waits_for_a_key},
    {"long_line", scenarios::long_line},
    {"banner_stays_on_the_line", scenarios::banner_stays_on_the_line},
    {"complete_prelude_words", scenarios::complete_prelude_words},
    {"interrupt_running_word", scenarios::interrupt_running_word},
    {"standard_console", scenarios::standard_console},
    {"standard_extended_keys", scenarios::standard_extended_keys},
    {"standard_history", scenarios::standard_history},
};

int usage() {
    std::fputs("usage: console_pty_test PROGRAM SCENARIO\nscenarios:", stderr);
    for (const Scenario& scenario : kScenarios) std::fprintf(stderr, " %s", scenario.name);
    std::fputs("\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    for (const Scenario& scenario : kScenarios) {
        if (std::strcmp(scenario.name, argv[2]) != 0) continue;
        ConsoleTest console(argv[1]);
        try {
            scenario.run(console);
        } catch (const ConsoleTestFailure& failure) {
            std::printf("FAIL %s: %s\n%s", scenario.name, failure.what(), console.report().c_str());
            return 1;
        }
        std::printf("PASS %s\n", scenario.name);
        return 0;
    }
    return usage();
}
