// The generator's frame: the random series a seed and an index start, the
// text that the items are put into, and how a program's text is shared
// between its file and the console. The items themselves are in the
// generator_*.cpp files.
#include "program_generator.h"

#include "generator.h"
#include "word_classes.h"

namespace program_generator {

Generator::Generator(const FuzzWords& words, std::uint64_t seed, std::uint64_t index) : words_(words) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index >> 32)};
    random_.seed(sequence);
    if (words_.standard) lower_case_all_ = percent(50);
}

// Blanks, tabs and line ends between tokens; a new line now and then,
// since a parse error or an unknown name drops the rest of the line.
std::string Generator::separator() {
    const unsigned r = below(100);
    if (r < 10) return "\n";
    if (r < 13) return "\t";
    if (r < 16) return "  ";
    return " ";
}

void Generator::put(const std::string& token) {
    text_ += words_.standard && (lower_case_all_ || percent(20)) ? lower_case(token) : token;
    text_ += separator();
}

FuzzProgram Generator::program() {
    FuzzProgram program;
    const int items = 5 + static_cast<int>(below(50));
    for (int i = 0; i < items; ++i) top_level_item();
    if (!words_.standard) {
        // Mostly BYE after [, which ends compile state if a definition is
        // still open; now and then BYE alone, or no BYE at all.
        const unsigned end = below(100);
        if (end < 70) text_ += "\n[ BYE";
        else if (end < 85) text_ += "\nBYE";
        if (percent(95)) text_ += "\n";  // a last line without one is never read
    }

    program.quiet = percent(50);
    program.use_file = percent(45);
    if (program.use_file) {
        // The file takes the first part; the console reads the rest.
        const std::size_t cut = percent(50) ? text_.size() : below(text_.size() + 1);
        program.file_text = text_.substr(0, cut);
        program.stdin_text = text_.substr(cut);
    } else {
        program.stdin_text = text_;
    }
    if (words_.standard) {
        program.standard = true;
        // The marker comes on standard input: an error in a file ends
        // the loading of the files, and the console goes on.
        program.stdin_text += standard_ending();
        program.may_end_early = has_bye_;
    }
    return program;
}

}  // namespace program_generator

FuzzProgram generate_program(const FuzzWords& words, std::uint64_t seed, std::uint64_t index) {
    return program_generator::Generator(words, seed, index).program();
}
