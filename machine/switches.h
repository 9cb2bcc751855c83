// Start-up switches: the leading --name arguments, taken before the Forth
// system starts, so that ARGC, ARGV and the /f: scan never see them.
#pragma once

#include <string_view>
#include <vector>

#include "word_record.h"

struct Switch {
    std::string_view name;   // with its leading --
    const char* value_name;  // the value it takes from the next argument, or nullptr
    const char* summary;     // one line for --help
    bool ends_switches;      // the arguments after it belong to the program
    void (*take)(const char* value);
};

// The name ARGV 0 gives the Forth system: the program's own, unless a
// switch names another (--script names its FILE).
extern char* program_name_for_forth;

// Every switch, in the order --help lists them (switch_table.cpp); the
// row kModeSwitches stands for the modes' own, in their table's order
// (mode_table.h).
extern const Switch switch_table[];
extern const std::size_t switch_count;
inline constexpr Switch kModeSwitches{"", nullptr, nullptr, false, nullptr};
// The switches with the modes' in their place.
std::vector<const Switch*> every_switch();

// Called by the start routine with S0 still pointing at the host's
// argument count, argument array and environment array: takes the
// switches and leaves the count and array of the remaining arguments
// (the program name first) in the same two cells.
extern "C" void take_switches(Cell* s0_block);
