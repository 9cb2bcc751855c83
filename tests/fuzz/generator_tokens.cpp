// The tokens that the items of both modes are made of: numbers of every
// kind, printable text, random bytes and names, new or of words made so
// far. Each choice here weighs how often a program meets a case.
#include <algorithm>
#include <string>

#include "generator.h"
#include "word_classes.h"

namespace program_generator {

namespace {

// Decimal digits with an optional minus sign: what parses in any BASE
// from 10 up.
bool is_decimal(const std::string& text) {
    const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

}  // namespace

std::string Generator::huge_number() {
    std::string digits = percent(30) ? "-" : "";
    const unsigned length = 10 + below(25);
    digits += static_cast<char>('1' + below(9));
    for (unsigned i = 1; i < length; ++i) digits += static_cast<char>('0' + below(10));
    return digits;
}

// Inside [ ] a parse error would drop the ] with the rest of the line.
std::string Generator::well_formed_number() {
    for (;;) {
        std::string text = number();
        if (is_decimal(text)) return text;
    }
}

std::string Generator::number() {
    static const char* const kEdges[] = {"0", "-1", "1", "2147483647", "-2147483648", "4294967295",
                                         "4294967296", "-4294967296", "65536", "31", "32"};
    static const char* const kMalformed[] = {"-", "--1", "1-", "12X", "0x10", "1.5", "+3", "$FF"};
    const unsigned r = below(100);
    if (r < 40) return std::to_string(static_cast<int>(below(26)) - 5);
    if (r < 55) return std::to_string(below(1000));
    if (r < 68) return std::to_string(static_cast<std::int32_t>(random_()));
    if (r < 78) return huge_number();
    if (r < 88) return std::to_string(-static_cast<int>(below(100000)));
    if (r < 98) return kEdges[below(std::size(kEdges))];
    return kMalformed[below(std::size(kMalformed))];
}

// Bytes of any value, control characters and 128-255 included, but never
// exactly the name of a word that must not run.
std::string Generator::random_bytes() {
    for (;;) {
        std::string bytes;
        const unsigned length = 1 + below(6);
        for (unsigned i = 0; i < length; ++i) bytes += static_cast<char>(below(256));
        const std::string name = words_.standard ? upper_case(bytes) : bytes;
        if (!kNeverRun.count(name) && !kCompileOnly.count(name) &&
            !(words_.standard && (standard_never_run(name) || kStandardCompileOnly.count(name))))
            return bytes;
    }
}

// Printable text without the quote that ends a string literal.
std::string Generator::random_text(std::size_t max_length) {
    std::string text;
    const std::size_t length = below(max_length + 1);
    for (std::size_t i = 0; i < length; ++i) {
        char c = static_cast<char>(32 + below(95));
        if (c == '"' || c == ')') c = 'q';
        text += c;
    }
    return text;
}

std::string Generator::new_name() {
    const unsigned r = below(100);
    if (r < 70) return std::string(1, 'W') + static_cast<char>('0' + below(10));
    if (r < 80) {  // shadows a system word
        const std::string& name = pick(words_.runnable);
        // A THROW that returns would turn every fault and Ctrl-C into a
        // return to the interrupted code.
        return name == "THROW" && !words_.hazards ? "W0" : name;
    }
    if (r < 85) return std::string(32 + below(8), 'L');  // longer than a name may be
    std::string name = random_text(8);
    std::replace(name.begin(), name.end(), ' ', '_');
    // A standard program's names are found in any case: a word named like
    // CR or .( would take over the marker line.
    if (words_.standard && kMarkerLineWords.count(upper_case(name))) return "E";
    return name.empty() ? "E" : name;
}

// A name that may be run: a word of the program or of the system, or
// now and then one that does not exist.
std::string Generator::any_name() {
    const unsigned r = below(100);
    if (r < 40 && !colon_words_.empty()) return pick(colon_words_);
    if (r < 50 && !data_words_.empty()) return pick(data_words_);
    if (r < 95) return pick(words_.runnable);
    return "NOPE" + std::to_string(below(3));
}

// ['] of a system word would leave its CFA where an unbalanced THEN may
// find it; the program's own words are fair game.
std::string Generator::program_word_name() {
    if (!colon_words_.empty() && percent(70)) return pick(colon_words_);
    if (!data_words_.empty() && percent(70)) return pick(data_words_);
    return "NOPE" + std::to_string(below(3));
}

// Mostly the program's own words or the prelude's: forgetting a built-in
// word leaves little that a program can still do.
std::string Generator::forgettable_name() {
    // The standard interpreter is made of the prelude's words and its own:
    // FORGET of one takes the interpreter away.
    if (words_.standard && percent(90) && !colon_words_.empty()) return pick(colon_words_);
    if (words_.standard) return "NOPE" + std::to_string(below(3));
    const unsigned r = below(100);
    if (r < 60 && !colon_words_.empty()) return pick(colon_words_);
    if (r < 75 && !data_words_.empty()) return pick(data_words_);
    if (r < 90 && !words_.forgettable.empty()) return pick(words_.forgettable);
    if (r < 95) return examined_name();
    return "NOPE" + std::to_string(below(3));
}

// A name for SEE, FORGET or HIDE. The words that must not run come in only
// with hazards: a reading word just before (CHAR, VARIABLE, ...) takes the
// SEE as its input, and the name runs.
std::string Generator::examined_name() {
    if (words_.hazards && percent(10)) return pick(words_.nameable);
    return any_name();
}

// TO and +TO store into the cell at CFA+8 of any word: a VALUE's is what
// it is for. In a colon word that cell is code, and in a word with no
// data space the link of the next header, which can make the dictionary
// a cycle that searches never leave; so other names only with hazards.
std::string Generator::value_name() {
    const unsigned r = below(100);
    if (r < 85 && !values_.empty()) return pick(values_);
    if (r < 95 && words_.hazards) return any_name();
    return "NOPE" + std::to_string(below(3));
}

}  // namespace program_generator
