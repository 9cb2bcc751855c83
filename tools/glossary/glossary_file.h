// docs/glossary.md as sections of rows. It has one section per source of
// words; its heading ends with that source in backticks:
//
//   ## Built-in words (`machine/words.def`)
//   ## Script mode built-ins (`machine/mode_words.def` `MODE_SCRIPT`)
//   ## Prelude 1: basics (`prelude/01-basics.fs`)
//
// and a section of a mode has a line "Switch: `--name`" before its table.
// Each row is  | `NAME` | `( effect )` | what it does |  (a name hidden
// after start-up is written `NAME` (hidden); a | in a cell is \|).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glossary {

struct Row {
    std::string name;
    std::string effect;
    bool hidden = false;
    int line = 0;
};

struct Section {
    std::string heading;
    std::string source;
    std::string mode;  // MODE_X for a section of mode_words.def
    std::string switch_name;
    std::vector<Row> rows;
    int line = 0;
};

// The sections in their order; a malformed row is an exception naming
// its line.
std::vector<Section> read_glossary(const std::filesystem::path& path);

}  // namespace glossary
