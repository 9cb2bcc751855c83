// The start-up switches and what each one does when it is given; a
// mode's switch is in its row of mode_table.cpp, listed where
// kModeSwitches stands. The switches and exit statuses of --help are
// described again in docs/tarnwick.1 (OPTIONS, EXIT STATUS; tests/docs/man_page.sh checks it
// has every switch) and README.md ("Switches and scripts").
#include <cstdio>
#include <cstdlib>

#include "mode_table.h"
#include "profiler.h"
#include "sizes.h"
#include "switches.h"

namespace {

// Holds the table of start-up switches and the actions of those that belong to no mode.
// take_switches finds a row through every_switch and calls its function: help and version print
// and end the process, while profile starts the sampling and returns, so that reading goes on. The
// help's list is made from the same rows that the lookup uses, so a new row is both accepted and
// listed.
constexpr int kSwitchColumn = 20;

void print_help(const char*) {
    std::puts(
        "Usage: tarnwick [SWITCH...] [/f:FILE...] [ARGUMENT...]\n"
        "       tarnwick --standard [SWITCH...] [FILE | -e STRING | /f:FILE]...\n"
        "       tarnwick [SWITCH...] --script FILE [ARGUMENT...]\n"
        "\n"
        "Tarnwick is an interactive Forth for i386 Linux. It interprets its\n"
        "built-in library, loads each /f:FILE argument in order, prints its\n"
        "banner and reads Forth from standard input.\n"
        "\n"
        "Switches, before any other argument (-- ends them; one argument\n"
        "holding several, as a #! line gives them, is split at its blanks):");
    // every_switch has already put the modes' switches where the placeholder row stands, so its
    // empty name and null summary never reach printf.
    for (const Switch* listed : every_switch()) {
        const Switch& entry = *listed;
        // The name is a string_view, so its length is passed as the precision. The result counts
        // the two leading blanks too, which the padding below relies on.
        const int shown = std::printf("  %.*s%s%s", static_cast<int>(entry.name.size()), entry.name.data(),
                                      entry.value_name ? " " : "", entry.value_name ? entry.value_name : "");
        // An empty string printed in a given width makes the padding: "  --help" is 8 characters,
        // so 12 blanks follow. An entry that reaches column 20 still gets one blank before its
        // summary.
        std::printf("%*s%s\n", shown < kSwitchColumn ? kSwitchColumn - shown : 1, "", entry.summary);
    }
    std::puts(
        "\n"
        "A script is a Forth file run with --script, or through its first line\n"
        "  #!/usr/bin/env -S tarnwick --script\n"
        "ARGV 0 is FILE, ARGV 1 the first argument after it; ARGC counts them all.\n"
        "It prints no banner and reads no console; standard input is its own.\n"
        "\n"
        "Exit status:\n"
        "  0    BYE\n"
        "  10   the end of standard input\n"
        "  N    the code given to the exit service (SYS_EXIT)\n"
        "  1    a start-up that cannot go on (memory, ulimit, a script that does\n"
        "       not open), with one line on standard error\n"
        "  2    an unknown switch or a missing value\n"
        "A script ends with 0 at its end or after BYE, with N from the exit\n"
        "service, and with 1 after an error, reported as FILE:LINE: message.\n"
        "With --standard the end of standard input and BYE give 0, without a\n"
        "message or a wait; an error is reported as FILE:LINE: message, and the\n"
        "console goes on (a script ends with 1).\n"
        "\n"
        "With --standard the arguments are taken in order, as gforth takes them:\n"
        "FILE and /f:FILE are included, -e STRING (--evaluate) evaluates STRING,\n"
        "NEXT-ARG takes the next argument for the program; then the console, or\n"
        "the end if BYE ran. The first that fails stops the loading; a FILE that\n"
        "cannot be opened is named with the reason and the run ends with 1.\n"
        "A first line starting with #! is skipped in every file.\n"
        "~~ prints FILE:LINE and the stack on standard error and goes on;\n"
        "warnings (redefined NAME, what a file leaves open) go there too, until\n"
        "WARNINGS OFF.\n"
        "The console's history is kept between sessions in ~/.tarnwick_history\n"
        "($XDG_STATE_HOME/tarnwick/history when that is set; TARNWICK_HISTORY\n"
        "names another file, and set empty keeps none), its newest 1000 lines.\n"

        "\n"
        "The manual: man tarnwick. Every word with its stack effect: glossary.md\n"
        "in share/doc/tarnwick where Tarnwick is installed, docs/ in its source.");
    // Ends the run while the switches are still being taken, so later ones are not looked at. exit
    // flushes standard output and runs the atexit handlers, the profiler's report among them if
    // --profile came first.
    std::exit(0);
}

void print_version(const char*) {
    std::printf("Tarnwick %d\n", TARNWICK_VERSION);
    std::exit(0);
}

// Gives start_profiling the signature a row needs; the argument is null, as the row names no
// value.
void take_profile(const char*) { start_profiling(); }

}  // namespace

// The order here is the order of --help. every_switch takes a row with a null function as the
// modes' place, so a switch of its own must have one.
const Switch switch_table[] = {
    {"--help", nullptr, "print this summary and exit", false, print_help},
    {"--version", nullptr, "print the name and version and exit", false, print_version},
    kModeSwitches,
    {"--profile", nullptr, "sample where the time goes; print the busiest words at exit", false, take_profile},
};
// Computed here because the header declares the array without a size. Its extern declaration also
// gives this const external linkage.
const std::size_t switch_count = sizeof switch_table / sizeof switch_table[0];
