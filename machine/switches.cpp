// Reading the start-up switches off the command line.
#include "switches.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "mode_table.h"
#include "modes.h"
#include "start_up_failure.h"

std::vector<const Switch*> every_switch() {
    std::vector<const Switch*> every;
    for (std::size_t i = 0; i < switch_count; ++i) {
        if (switch_table[i].take != nullptr) {
            every.push_back(&switch_table[i]);
            continue;
        }
        for (std::size_t m = 0; m < mode_count; ++m) every.push_back(&mode_table[m].option);
    }
    return every;
}

namespace {

const Switch* find_switch(std::string_view name) {
    for (const Switch* known : every_switch())
        if (known->name == name) return known;
    return nullptr;
}

// A switch the program does not know, or one without its value: status 2.
[[noreturn]] void refuse(const char* before, const char* name, const char* after) {
    fail_at_start_up({before, name, after}, 2);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A kernel gives everything after the interpreter's path on a #! line as
// one argument ("--standard --script"): such an argument, in the switches'
// place, counts as the words it holds, each an argument of its own.
bool holds_several(std::string_view argument) {
    return argument.starts_with("--") && argument.find_first_of(" \t") != std::string_view::npos;
}

// The blank-separated words of argument, each a new string.
std::vector<char*> words_of(const char* argument) {
    std::vector<char*> words;
    const char* p = argument;
    for (;;) {
        while (is_blank(*p)) ++p;
        if (*p == '\0') return words;
        const char* end = p;
        while (*end != '\0' && !is_blank(*end)) ++end;
        words.push_back(strndup(p, static_cast<std::size_t>(end - p)));
        p = end;
    }
}

// A new argument array with argument index replaced by its words. Only a
// split allocates: without one the heap is laid out as it always was.
void split_in_place(int& argc, char**& argv, int index) {
    const std::vector<char*> words = words_of(argv[index]);
    const int count = argc - 1 + static_cast<int>(words.size());
    auto** split = new char*[static_cast<std::size_t>(count) + 1];
    int to = 0;
    for (int from = 0; from < argc; ++from) {
        if (from != index) {
            split[to++] = argv[from];
            continue;
        }
        for (char* word : words) split[to++] = word;
    }
    split[count] = nullptr;
    argc = count;
    argv = split;
}

}  // namespace

extern "C" void take_switches(Cell* s0_block) {
    int argc = static_cast<int>(s0_block[0]);
    char** argv = reinterpret_cast<char**>(s0_block[1]);

    int next = 1;
    while (next < argc) {
        if (holds_several(argv[next])) {
            split_in_place(argc, argv, next);
            continue;
        }
        const std::string_view argument = argv[next];
        if (!argument.starts_with("--")) break;
        ++next;
        if (argument == "--") break;
        const Switch* found = find_switch(argument);
        if (found == nullptr) refuse("tarnwick: unknown switch ", argv[next - 1], " (try --help)");
        const char* value = nullptr;
        if (found->value_name != nullptr) {
            if (next >= argc) refuse("tarnwick: ", argv[next - 1], " needs a value (try --help)");
            value = argv[next++];
        }
        found->take(value);
        if (found->ends_switches) break;
    }
    if (next == 1) return;

    // The program name, then the arguments after the switches; the host's
    // array stays as it was.
    const int remaining = argc - next;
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
