// The built-in words: their names from the table the build reads, their
// effects from the header comments of the code, wherever in the source
// tree the word's code is.
#include <map>
#include <regex>
#include <stdexcept>

#include "code_words.h"
#include "text.h"

namespace fs = std::filesystem;

namespace glossary {
namespace {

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

}  // namespace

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

}  // namespace glossary
