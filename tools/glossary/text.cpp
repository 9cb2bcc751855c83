// Stack effects are compared as text, so the code and the glossary are
// read through the same squeezing of blanks and the same effect parser.
#include "text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace glossary {

std::vector<std::string> read_lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    // Without this throw, a file that cannot be opened would pass for an empty one.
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
            // A blank is held back until another character follows, so trailing ones are never
            // written; while out is empty none is held, which drops leading ones.
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string leading_effect(const std::string& text, std::string* rest) {
    std::string effect;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = text.find_first_not_of(" \t", at);
        if (open == std::string::npos || text.compare(open, 2, "( ") != 0) break;
        // After the first group only R: and F: groups join the effect: "( a -- b ) ( note )" stops
        // here and leaves "( note )" for rest.
        if (!effect.empty() && text.compare(open, 4, "( R:") != 0 && text.compare(open, 4, "( F:") != 0) break;
        // Searching from open + 1 lets the single blank of "( )" serve both ends.
        const std::size_t close = text.find(" )", open + 1);
        if (close == std::string::npos) break;
        if (!effect.empty()) effect += ' ';
        effect += text.substr(open, close + 2 - open);
        at = close + 2;
    }
    if (rest) *rest = squeeze(text.substr(std::min(at, text.size())));
    return squeeze(effect);
}

}  // namespace glossary
