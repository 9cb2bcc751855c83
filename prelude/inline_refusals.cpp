// Build tool: writes the lines of the prelude INLINE's own list of the
// built-in words it refuses (prelude/10-assembler.fs, at the line
// "\ @inline_refusals.fs"), from the rows of the word table whose code
// column is REFUSED(n), in the order of n, three to a line:
//
//       OVER ['] EXECUTE = OR  OVER ['] LIT = OR  OVER ['] ['] = OR
//
//   inline_refusals OUTPUT.fs
//
// The places must run from 1 with none left out or taken twice; anything
// else stops the build with the word named.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Row {
    const char* name;
    int place;  // n of REFUSED(n), 0 for any other code
};

#define REFUSAL_COPY 0
#define REFUSAL_FIXED 0
#define REFUSAL_REFUSED(place) place
#define BUILTIN(name, label, flags, kind, operand, code, dstack, rstack) {name, REFUSAL_##code},
const Row kRows[] = {
#include "words.def"
};
#undef BUILTIN

constexpr int kPerLine = 3;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: inline_refusals OUTPUT.fs\n";
        return 2;
    }
    std::map<int, std::string> refused;
    for (const Row& row : kRows) {
        if (row.place == 0) continue;
        if (!refused.emplace(row.place, row.name).second) {
            std::cerr << "words.def: " << row.name << " is REFUSED(" << row.place << ") as "
                      << refused[row.place] << " is\n";
            return 1;
        }
    }
    std::string text;
    int count = 0;
    for (const auto& [place, name] : refused) {
        if (place != count + 1) {
            std::cerr << "words.def: no word is REFUSED(" << count + 1 << "), " << name << " is REFUSED(" << place
                      << ")\n";
            return 1;
        }
        text += count % kPerLine == 0 ? (count == 0 ? "    " : "\n    ") : "  ";
        text += "OVER ['] " + name + " = OR";
        ++count;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}
