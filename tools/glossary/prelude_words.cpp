// The words a Forth source file defines: its colon definitions, variables
// and CREATE words, found by their first tokens without running the file.
#include <optional>
#include <sstream>
#include <stdexcept>

#include "code_words.h"
#include "text.h"

namespace glossary {
namespace {

// Scans a Forth source line by line and makes a word of each line whose first token is a defining
// one, in file order, which is the order check compares in. A variable or CREATE word gets a fixed
// effect; a colon definition is searched for its stack comment in up to three places, and the
// first that gives one wins. Both token helpers split at blanks, as Forth names may hold nearly
// any other character.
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
        // The returned text still begins with the blank after the token, or is empty at the line's
        // end.
        if (line.compare(start, end - start, word) == 0) return line.substr(end);
        at = end;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Word> prelude_words(const std::filesystem::path& source) {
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
        // The 10 is the length of " IMMEDIATE" with its blank; what follows can then start with
        // the effect.
        if (after.starts_with(" IMMEDIATE")) after = after.substr(10);
        std::string effect = leading_effect(after);
        std::string description;
        if (effect.empty()) {
            // The backslash must be a token by itself, and the effect must come first after it.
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

}  // namespace glossary
