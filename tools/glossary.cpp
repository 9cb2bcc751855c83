// The glossary's checker and helper. docs/glossary.md has one section per
// source of words; its heading ends with that source in backticks:
//
//   ## Built-in words (`machine/words.def`)
//   ## Script mode built-ins (`machine/mode_words.def` `MODE_SCRIPT`)
//   ## Prelude 1: basics (`prelude/01-basics.fs`)
//
// and a section of a mode has a line "Switch: `--name`" before its table.
// Each row is  | `NAME` | `( effect )` | what it does |  (a name hidden
// after start-up is written `NAME` (hidden); a | in a cell is \|).
//
//   glossary check ROOT GLOSSARY  every section lists its source's words in
//                                 their order with the stack effects their
//                                 comments give; the first difference is
//                                 reported and the status is 1
//   glossary names GLOSSARY [SWITCH...]
//                                 the visible names of the sections of no
//                                 switch and of those switches, one a line,
//                                 for comparison with WORDS
//   glossary rows ROOT SOURCE [MODE_X]
//                                 table rows for the words of SOURCE, with
//                                 what the code's comments say of them: the
//                                 start of a new section
//
// Stack effects come from the code: a built-in word's header comment in
// the assembler, /* NAME ( before -- after ) ... */, or in C++,
// // NAME ( before -- after ) ... (where there are both, they must give
// the same effect); a prelude word's stack comment after
// its name (: NAME ( ... ) or : NAME IMMEDIATE ( ... )), in a backslash
// comment at the end of its line, or on the line before it as
// \ NAME ( ... ). VARIABLE and CREATE words are ( -- addr ).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Word {
    std::string name;
    std::string effect;
    std::string description;  // from the code's comment, for `rows`
};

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

std::vector<std::string> read_lines(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string squeeze(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The stack-effect groups at the start of text: "( a -- b )", then any
// further groups right after it, such as "( R: -- x )". Empty if text
// does not start with one.
std::string leading_effect(const std::string& text, std::string* rest = nullptr) {
    std::string effect;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = text.find_first_not_of(" \t", at);
        if (open == std::string::npos || text.compare(open, 2, "( ") != 0) break;
        if (!effect.empty() && text.compare(open, 4, "( R:") != 0) break;
        const std::size_t close = text.find(" )", open + 1);
        if (close == std::string::npos) break;
        if (!effect.empty()) effect += ' ';
        effect += text.substr(open, close + 2 - open);
        at = close + 2;
    }
    if (rest) *rest = squeeze(text.substr(std::min(at, text.size())));
    return squeeze(effect);
}

// ---- built-in words: the table and the header comments

std::string unescape_c(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::vector<std::string> table_names(const fs::path& table, const std::string& mode) {
    static const std::regex builtin(R"re(^BUILTIN\("((?:[^"\\]|\\.)*)")re");
    static const std::regex mode_builtin(R"re(^MODE_BUILTIN\((\w+),\s*"((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> names;
    for (const std::string& line : read_lines(table)) {
        std::smatch match;
        if (mode.empty() && std::regex_search(line, match, builtin)) names.push_back(unescape_c(match[1]));
        if (!mode.empty() && std::regex_search(line, match, mode_builtin) && match[1] == mode)
            names.push_back(unescape_c(match[2]));
    }
    return names;
}

// Every /* NAME ( ... */ and // NAME ( ... comment that opens a line of an
// assembler or C++ file outside build and test trees, by name.
std::map<std::string, std::vector<Word>> header_comments(const fs::path& root) {
    std::map<std::string, std::vector<Word>> found;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator();
         ++entry) {
        const std::string leaf = entry->path().filename().string();
        if (entry->is_directory() &&
            (leaf.starts_with(".") || leaf.starts_with("build") || leaf == "tests" || leaf == "tools")) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (!entry->is_regular_file() || (extension != ".S" && extension != ".cpp")) continue;
        const std::string opener = extension == ".S" ? "/* " : "// ";
        const std::vector<std::string> lines = read_lines(entry->path());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (!line.starts_with(opener)) continue;
            const std::size_t name_end = line.find(' ', 3);
            if (name_end == std::string::npos) continue;
            std::string rest;
            const std::string effect = leading_effect(line.substr(name_end), &rest);
            if (effect.empty()) continue;
            // The description runs on to the end of the comment.
            for (std::size_t j = i + 1; opener == "/* " && rest.find("*/") == std::string::npos && j < lines.size();
                 ++j)
                rest += " " + squeeze(lines[j].starts_with("   ") ? lines[j].substr(3) : lines[j]);
            if (const std::size_t end = rest.find("*/"); end != std::string::npos) rest = squeeze(rest.substr(0, end));
            found[line.substr(3, name_end - 3)].push_back({line.substr(3, name_end - 3), effect, rest});
        }
    }
    return found;
}

std::vector<Word> builtin_words(const fs::path& root, const fs::path& table, const std::string& mode) {
    const auto comments = header_comments(root);
    std::vector<Word> words;
    for (const std::string& name : table_names(table, mode)) {
        const auto found = comments.find(name);
        if (found == comments.end()) throw std::runtime_error("no header comment " + name + " ( ... ) in the code");
        // A word whose code is in two places may say so twice, alike.
        const Word* fullest = &found->second.front();
        for (const Word& comment : found->second) {
            if (comment.effect != fullest->effect)
                throw std::runtime_error("the header comments of " + name + " differ: " + comment.effect + " and " +
                                         fullest->effect);
            if (comment.description.size() > fullest->description.size()) fullest = &comment;
        }
        words.push_back(*fullest);
    }
    return words;
}

// ---- prelude words

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

// The text after the first blank-delimited token equal to word.
std::optional<std::string> after_token(const std::string& line, const std::string& word) {
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string::npos) end = line.size();
        if (line.compare(start, end - start, word) == 0) return line.substr(end);
        at = end;
    }
    return std::nullopt;
}

std::vector<Word> prelude_words(const fs::path& source) {
    const std::vector<std::string> lines = read_lines(source);
    std::vector<Word> words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> t = tokens(lines[i]);
        if (t.size() < 2) continue;
        if (t[0] == "VARIABLE" || t[0] == "CREATE") {
            words.push_back({t[1], "( -- addr )", ""});
            continue;
        }
        if (t[0] != ":") continue;
        const std::string& name = t[1];
        std::string after = *after_token(lines[i], name);
        if (after.starts_with(" IMMEDIATE")) after = after.substr(10);
        std::string effect = leading_effect(after);
        std::string description;
        if (effect.empty()) {
            if (const auto comment = after_token(lines[i], "\\")) effect = leading_effect(*comment);
        }
        // The backslash comment block right above the definition.
        for (std::size_t j = i; effect.empty() && j > 0 && lines[j - 1].starts_with("\\"); --j)
            if (lines[j - 1].starts_with("\\ " + name + " ("))
                effect = leading_effect(lines[j - 1].substr(2 + name.size()), &description);
        if (effect.empty()) throw std::runtime_error(source.string() + ":" + std::to_string(i + 1) + ": " + name +
                                                     " has no stack comment");
        words.push_back({name, effect, description});
    }
    return words;
}

std::vector<Word> words_of(const fs::path& root, const std::string& source, const std::string& mode) {
    if (source.ends_with(".def")) return builtin_words(root, root / source, mode);
    return prelude_words(root / source);
}

// ---- the glossary

std::string unescape_cell(std::string cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') ++i;
        out += cell[i];
    }
    return squeeze(out);
}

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

std::string code_span(const std::string& cell) {
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
    return {};
}

std::vector<Section> read_glossary(const fs::path& path) {
    static const std::regex heading(R"re(^## .*\(`([^`]+)`(?: `(MODE_[A-Z]+)`)?\)\s*$)re");
    static const std::regex switch_line(R"re(^Switch: `(--[a-z-]+)`)re");
    std::vector<Section> sections;
    const std::vector<std::string> lines = read_lines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch match;
        if (line.starts_with("## ")) {
            if (!std::regex_search(line, match, heading)) continue;
            sections.push_back({line, match[1], match[2], "", {}, static_cast<int>(i + 1)});
            continue;
        }
        if (sections.empty()) continue;
        if (std::regex_search(line, match, switch_line)) sections.back().switch_name = match[1];
        if (!line.starts_with("| `")) continue;
        const std::vector<std::string> row = cells(line);
        if (row.size() < 3) throw std::runtime_error(path.string() + ":" + std::to_string(i + 1) + ": a row needs 3 cells");
        Row entry;
        entry.line = static_cast<int>(i + 1);
        std::string name_cell = row[0];
        if (name_cell.ends_with(" (hidden)")) {
            entry.hidden = true;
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

int check(const fs::path& root, const fs::path& glossary) {
    int differences = 0;
    const auto complain = [&](const fs::path& file, int line, const std::string& what) {
        std::cerr << file.string() << ":" << line << ": " << what << "\n";
        ++differences;
    };
    for (const Section& section : read_glossary(glossary)) {
        const std::vector<Word> words = words_of(root, section.source, section.mode);
        const std::size_t common = std::min(words.size(), section.rows.size());
        for (std::size_t i = 0; i < common; ++i) {
            const Row& row = section.rows[i];
            if (row.name != words[i].name) {
                complain(glossary, row.line, "`" + row.name + "` where " + section.source + " defines `" +
                                                 words[i].name + "` next");
                break;
            }
            if (row.effect != words[i].effect)
                complain(glossary, row.line, row.name + " is " + words[i].effect + " in " + section.source);
        }
        if (section.rows.size() > words.size())
            complain(glossary, section.rows[words.size()].line, "more rows than " + section.source + " has words");
        if (section.rows.size() < words.size())
            complain(glossary, section.line,
                     "no row for `" + words[section.rows.size()].name + "` of " + section.source +
                         " (tools/glossary rows prints the rows)");
    }
    return differences == 0 ? 0 : 1;
}

int names(const fs::path& glossary, const std::set<std::string>& switches) {
    for (const Section& section : read_glossary(glossary)) {
        if (!section.switch_name.empty() && !switches.contains(section.switch_name)) continue;
        for (const Row& row : section.rows)
            if (!row.hidden) std::cout << row.name << "\n";
    }
    return 0;
}

std::string escape_cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

int rows(const fs::path& root, const std::string& source, const std::string& mode) {
    for (const Word& word : words_of(root, source, mode))
        std::cout << "| `" << word.name << "` | `" << escape_cell(word.effect) << "` | "
                  << escape_cell(word.description) << " |\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "check") return check(args[1], args[2]);
        if (args.size() >= 2 && args[0] == "names") return names(args[1], {args.begin() + 2, args.end()});
        if ((args.size() == 3 || args.size() == 4) && args[0] == "rows")
            return rows(args[1], args[2], args.size() == 4 ? args[3] : "");
    } catch (const std::exception& error) {
        std::cerr << "glossary: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: glossary check ROOT GLOSSARY | names GLOSSARY [SWITCH...] | rows ROOT SOURCE [MODE_X]\n";
    return 2;
}
