// Composing the start-up lines from the prelude and the modes of this run.
#include "input_lines.h"

#include <cstdint>
#include <vector>

#include "modes.h"

extern "C" void choose_prelude_search(const char* const* first_start_line);  // prelude_search.cpp

namespace {

// A mode's own Forth source, read after the prelude's definitions, in the
// order of this table. A mode that starts the run its own way gives start
// lines too; the last such mode in this table replaces the prelude's.
// Native mode's lines, which switch translation on, come after the
// standard mode's boot source: that source's definitions stay threaded,
// as the prelude's do, instead of being translated again at every start
// (they are the standard interpreter, which runs once per name read).
struct ModeSource {
    std::uint32_t mode;
    const char* const* lines;
    const char* const* start_lines;
};

const ModeSource mode_sources[] = {
    {MODE_SCRIPT, script_lines, script_start_lines},
    {MODE_STANDARD, standard_lines, standard_start_lines},
    {MODE_NATIVE, native_lines, nullptr},
};

void append(std::vector<const char*>& to, const char* const* lines) {
    if (lines == nullptr) return;
    for (; *lines != nullptr; ++lines) to.push_back(*lines);
}

}  // namespace

extern "C" const char* const* compose_input_lines() {
    static std::vector<const char*> composed;
    const char* const* start = prelude_start_lines;
    append(composed, prelude_lines);
    for (const ModeSource& source : mode_sources) {
        if (!mode_active(source.mode)) continue;
        append(composed, source.lines);
        if (source.start_lines != nullptr) start = source.start_lines;
    }
    const std::size_t first_start_line = composed.size();
    append(composed, start);
    composed.push_back(nullptr);
    choose_prelude_search(composed.data() + first_start_line);
    return composed.data();
}
