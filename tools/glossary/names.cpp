// glossary names: the names the glossary documents for a set of switches,
// which the glossary test compares with what WORDS lists in that mode.
#include <iostream>

#include "glossary_file.h"
#include "subcommands.h"

namespace glossary {

int names(const std::filesystem::path& glossary, const std::set<std::string>& switches) {
    for (const Section& section : read_glossary(glossary)) {
        if (!section.switch_name.empty() && !switches.contains(section.switch_name)) continue;
        for (const Row& row : section.rows)
            if (!row.hidden) std::cout << row.name << "\n";
    }
    return 0;
}

}  // namespace glossary
