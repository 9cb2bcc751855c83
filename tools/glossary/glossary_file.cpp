// The one reader of the glossary's Markdown, so that the check and the
// list of names see the same sections and rows.
#include "glossary_file.h"

#include <regex>
#include <stdexcept>

#include "text.h"

namespace glossary {
namespace {

// Turns the Markdown glossary into sections in one pass over its lines. A heading that names a
// source opens a section, and the switch line and table rows below it are added to the section
// opened last. Each row is split at its unescaped bars, its cells are unescaped and squeezed, and
// the code spans then give the name and the effect. Line numbers are kept from 1 so that messages
// can point into the file.
std::string unescape_cell(std::string cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // Only a backslash before a bar is dropped; other backslashes stay, as they may belong to
        // a name.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') ++i;
        out += cell[i];
    }
    return squeeze(out);
}

// Starts past the row's opening bar and stores a cell at each closing one, so text after the last
// bar is dropped. The row | `A\|B` | `( -- )` | x | gives `A|B`, `( -- )` and x.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::string cell;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += "\\|";
            ++i;
        } else if (row[i] == '|') {
            out.push_back(unescape_cell(cell));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return out;
}

// Empty when the cell is not wholly in backticks, which read_glossary takes as a malformed name or
// effect.
std::string code_span(const std::string& cell) {
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
    return {};
}

}  // namespace

std::vector<Section> read_glossary(const std::filesystem::path& path) {
    static const std::regex heading(R"re(^## .*\(`([^`]+)`(?: `(MODE_[A-Z]+)`)?\)\s*$)re");
    static const std::regex switch_line(R"re(^Switch: `(--[a-z-]+)`)re");
    std::vector<Section> sections;
    const std::vector<std::string> lines = read_lines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch match;
        if (line.starts_with("## ")) {
            if (!std::regex_search(line, match, heading)) continue;
            // Without a mode in the heading, match[2] is an empty string, which makes
            // builtin_words read the plain BUILTIN entries.
            sections.push_back({line, match[1], match[2], "", {}, static_cast<int>(i + 1)});
            continue;
        }
        if (sections.empty()) continue;
        if (std::regex_search(line, match, switch_line)) sections.back().switch_name = match[1];
        // The header and separator rows of a table do not open with a backtick and are passed over
        // here.
        if (!line.starts_with("| `")) continue;
        const std::vector<std::string> row = cells(line);
        if (row.size() < 3) throw std::runtime_error(path.string() + ":" + std::to_string(i + 1) + ": a row needs 3 cells");
        Row entry;
        entry.line = static_cast<int>(i + 1);
        std::string name_cell = row[0];
        if (name_cell.ends_with(" (hidden)")) {
            entry.hidden = true;
            // The 9 is the length of " (hidden)" with its blank; the mark stands outside the
            // backticks, so it must go before code_span looks at the cell.
            name_cell.resize(name_cell.size() - 9);
        }
        entry.name = code_span(name_cell);
        entry.effect = squeeze(code_span(row[1]));
        if (entry.name.empty() || entry.effect.empty())
            throw std::runtime_error(path.string() + ":" + std::to_string(i + 1) + ": name and effect go in `code`");
        sections.back().rows.push_back(entry);
    }
    return sections;
}

}  // namespace glossary
