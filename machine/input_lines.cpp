// Composing the start-up lines from the prelude and the modes of this run.
#include "input_lines.h"

#include <cstdint>
#include <vector>

#include "mode_table.h"
#include "modes.h"

extern "C" void build_dictionary();  // dictionary.cpp
extern "C" void choose_prelude_search(const char* const* first_start_line);  // prelude_search.cpp

namespace {

void append(std::vector<const char*>& to, const char* const* lines) {
    if (lines == nullptr) return;
    for (; *lines != nullptr; ++lines) to.push_back(*lines);
}

}  // namespace

extern "C" const char* const* compose_input_lines() {
    static std::vector<const char*> composed;
    const char* const* start = prelude_start_lines;
    append(composed, prelude_lines);
    // Each mode's source in the table's order, those it reads last after
    // the others; the start lines of the last mode in the table that has
    // its own replace the prelude's.
    for (const bool last : {false, true}) {
        for (std::size_t i = 0; i < mode_count; ++i) {
            const Mode& mode = mode_table[i];
            if (mode_active(mode.bit) && mode.lines_last == last) append(composed, mode.lines);
        }
    }
    for (std::size_t i = 0; i < mode_count; ++i)
        if (mode_active(mode_table[i].bit) && mode_table[i].start_lines != nullptr) start = mode_table[i].start_lines;
    const std::size_t first_start_line = composed.size();
    append(composed, start);
    composed.push_back(nullptr);
    choose_prelude_search(composed.data() + first_start_line);
    return composed.data();
}

extern "C" const char* const* build_from_source() {
    build_dictionary();
    return compose_input_lines();
}

extern "C" {
const char* const* (*start_up_builder)() = build_from_source;
}
