// Reading the start-up switches off the command line.
#include "switches.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "modes.h"

namespace {

const Switch* find_switch(std::string_view name) {
    for (std::size_t i = 0; i < switch_count; ++i)
        if (switch_table[i].name == name) return &switch_table[i];
    return nullptr;
}

// The format must hold exactly one %s, which takes name. Status 2 is the one --help lists for an
// unknown switch or a missing value.
[[noreturn]] void refuse(const char* format, const char* name) {
    std::fprintf(stderr, format, name);
    std::exit(2);
}

}  // namespace

// For tarnwick --native --script a.fs x the count is 5. The loop stops with next at 4, so one
// argument remains and the cells end up with count 2 and an array of the program name, x and a
// null.
extern "C" void take_switches(Cell* s0_block) {
    const int argc = static_cast<int>(s0_block[0]);
    char** const argv = reinterpret_cast<char**>(s0_block[1]);

    int next = 1;
    while (next < argc) {
        const std::string_view argument = argv[next];
        if (!argument.starts_with("--")) break;
        ++next;
        // next has already moved past the --, so the program does not see it.
        if (argument == "--") break;
        const Switch* found = find_switch(argument);
        if (found == nullptr) refuse("tarnwick: unknown switch %s (try --help)\n", argv[next - 1]);
        const char* value = nullptr;
        if (found->value_name != nullptr) {
            if (next >= argc) refuse("tarnwick: %s needs a value (try --help)\n", argv[next - 1]);
            value = argv[next++];
        }
        found->take(value);
        if (found->ends_switches) break;
    }
    // No switch was taken, so both cells stay untouched. An argument count of 0 also leaves here,
    // before argv[0] is read.
    if (next == 1) return;

    // The program name, then the arguments after the switches; the host's
    // array stays as it was.
    const int remaining = argc - next;
    // Two extra entries hold the program name and the closing null. The array is not freed here,
    // because the second cell goes on pointing at it.
    auto** kept = new char*[static_cast<std::size_t>(remaining) + 2];
    kept[0] = program_name_for_forth != nullptr ? program_name_for_forth : argv[0];
    for (int i = 0; i < remaining; ++i) kept[i + 1] = argv[next + i];
    kept[remaining + 1] = nullptr;
    s0_block[0] = static_cast<Cell>(remaining + 1);
    s0_block[1] = reinterpret_cast<Cell>(kept);
}

extern "C" {
std::uint32_t active_modes = 0;
}

char* program_name_for_forth = nullptr;
