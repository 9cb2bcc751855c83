// The words a source of the system defines, in its order, with the stack
// effects (and, where there is one, the description) its comments give.
//
// A built-in word's comes from its header comment in the assembler,
// /* NAME ( before -- after ) ... */, or in C++, // NAME ( before --
// after ) ... (where there are both, they must give the same effect); a
// prelude word's from its stack comment after its name (: NAME ( ... )
// or : NAME IMMEDIATE ( ... )), in a backslash comment at the end of its
// line, or on the line before it as \ NAME ( ... ). VARIABLE and CREATE
// words are ( -- addr ).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glossary {

struct Word {
    std::string name;
    std::string effect;
    std::string description;  // from the code's comment, for `rows`
};

// The words of the table (machine/words.def, or with mode MODE_X those
// of that mode in machine/mode_words.def), their comments found under root.
std::vector<Word> builtin_words(const std::filesystem::path& root, const std::filesystem::path& table,
                                const std::string& mode);
std::vector<Word> prelude_words(const std::filesystem::path& source);

// The words of source, a path below root: a .def table or a .fs file.
inline std::vector<Word> words_of(const std::filesystem::path& root, const std::string& source,
                                  const std::string& mode) {
    if (source.ends_with(".def")) return builtin_words(root, root / source, mode);
    return prelude_words(root / source);
}

}  // namespace glossary
