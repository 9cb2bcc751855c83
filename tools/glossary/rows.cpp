// glossary rows: a new section's table written from the code's comments,
// so that only what each word does needs filling in by hand.
#include <iostream>

#include "code_words.h"
#include "subcommands.h"

namespace glossary {
namespace {

std::string escape_cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

int rows(const std::filesystem::path& root, const std::string& source, const std::string& mode) {
    for (const Word& word : words_of(root, source, mode))
        std::cout << "| `" << word.name << "` | `" << escape_cell(word.effect) << "` | "
                  << escape_cell(word.description) << " |\n";
    return 0;
}

}  // namespace glossary
