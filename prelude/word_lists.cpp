// Build tool: writes the Forth lists that come from the word table
// (machine/words.def, machine/mode_words.def) into DIR, for the lines
// "\ @NAME" of the Forth sources that stand for them (embed_prelude):
//
//   inline_refusals.fs  the prelude INLINE's own list of the built-in
//       words it refuses (prelude/10-assembler.fs): the rows whose code
//       column is REFUSED(n), in the order of n, three to a line,
//           OVER ['] EXECUTE = OR  OVER ['] LIT = OR  OVER ['] ['] = OR
//   operand_words.fs    the standard mode's words with an in-line operand,
//       which it makes compile-only (standard/lib/05-tools.fs), on one line,
//           (COMPILE-ONLY) LIT  (COMPILE-ONLY) [']  ...
//
//   word_lists DIR
//
// The places of REFUSED(n) must run from 1 with none left out or taken
// twice; anything else stops the build with the word named.
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* mode;  // "" for the machine's words
    const char* name;
    bool operand;      // something follows the word's cell
    int place;         // n of REFUSED(n), 0 for any other code
};

#define LIST_OPERAND_NONE false
#define LIST_OPERAND_CELL true
#define LIST_OPERAND_OFFSET true
#define LIST_OPERAND_STRING true
#define LIST_COPY 0
#define LIST_FIXED 0
#define LIST_REFUSED(place) place
#define BUILTIN(name, label, flags, kind, operand, code, dstack, rstack) \
    {"", name, LIST_OPERAND_##operand, LIST_##code},
#define MODE_BUILTIN(mode, name, label, flags, kind, operand, code, dstack, rstack) \
    {#mode, name, LIST_OPERAND_##operand, LIST_##code},
const Row kRows[] = {
#include "words.def"
#include "mode_words.def"
};
#undef MODE_BUILTIN
#undef BUILTIN

constexpr int kRefusalsPerLine = 3;

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out) std::cerr << path << ": cannot write\n";
    return static_cast<bool>(out);
}

// The lines of the prelude INLINE's refusals, or "" if the places are wrong.
std::string inline_refusals() {
    std::map<int, std::string> refused;
    for (const Row& row : kRows) {
        if (row.place == 0) continue;
        if (!refused.emplace(row.place, row.name).second) {
            std::cerr << "words.def: " << row.name << " is REFUSED(" << row.place << ") as "
                      << refused[row.place] << " is\n";
            return "";
        }
    }
    std::string text;
    int count = 0;
    for (const auto& [place, name] : refused) {
        if (place != count + 1) {
            std::cerr << "words.def: no word is REFUSED(" << count + 1 << "), " << name << " is REFUSED(" << place
                      << ")\n";
            return "";
        }
        text += count % kRefusalsPerLine == 0 ? (count == 0 ? "    " : "\n    ") : "  ";
        text += "OVER ['] " + name + " = OR";
        ++count;
    }
    return text;
}

std::string standard_operand_words() {
    std::string text;
    for (const Row& row : kRows) {
        const std::string mode = row.mode;
        if (!row.operand || (!mode.empty() && mode != "MODE_STANDARD")) continue;
        text += (text.empty() ? "" : "  ") + std::string("(COMPILE-ONLY) ") + row.name;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: word_lists DIR\n";
        return 2;
    }
    const std::string directory = argv[1];
    const std::string refusals = inline_refusals();
    if (refusals.empty()) return 1;
    const bool ok = write(directory + "/inline_refusals.fs", refusals) &&
                    write(directory + "/operand_words.fs", standard_operand_words());
    return ok ? 0 : 1;
}
