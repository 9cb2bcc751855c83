// The generator of fuzz programs, shared by the files that make its parts:
// the program and its text (program_generator.cpp), numbers, texts and
// names (generator_tokens.cpp), the default mode's items at the top level
// (generator_default_items.cpp) and in definitions
// (generator_definitions.cpp), and the standard mode's own
// (generator_standard_items.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "program_generator.h"

namespace program_generator {

// Words that can keep the machine busy for a long time by themselves.
inline const std::set<std::string> kSlow = {"SPACES", "DUMP"};

// A program may need one Ctrl-C for each long-running call it makes at
// the console; the runner allows eight, so programs make at most five.
constexpr int kLongCallsPerProgram = 5;

class Generator {
public:
    Generator(const FuzzWords& words, std::uint64_t seed, std::uint64_t index);

    FuzzProgram program();

private:
    const FuzzWords& words_;
    std::mt19937 random_;
    std::string text_;
    std::vector<std::string> colon_words_;  // may run long when called
    std::vector<std::string> data_words_;   // variables, constants, values
    std::vector<std::string> values_;
    int long_calls_left_ = kLongCallsPerProgram;
    bool straight_body_ = false;  // no loops or calls: for words that shadow system words
    // Until something in the body may have ended compile state: only then
    // may the operand-reading words go in, which must never run at the
    // console.
    bool clean_body_ = false;
    // Standard mode: every name in lower case, else now and then one.
    bool lower_case_all_ = false;
    bool has_bye_ = false;
    int deferred_ = 0;  // the DEFER words made so far: D0, D1, ...

    // Random choices. The modulo keeps the series the same on every
    // standard library, which a distribution object would not.
    unsigned below(std::size_t n) { return n == 0 ? 0 : static_cast<unsigned>(random_() % n); }
    bool percent(unsigned p) { return below(100) < p; }
    const std::string& pick(const std::vector<std::string>& list) { return list[below(list.size())]; }

    // program_generator.cpp: the text and its separators.
    void put(const std::string& token);
    std::string separator();
    // generator_default_items.cpp: the items of the default mode.
    void top_level_item();
    void runnable_word();
    void call_colon_word();
    void data_definition();
    void unbalanced_word();
    void fault_phrase();
    void string_item();
    void dictionary_tool_item();
    void caught_call();
    // generator_definitions.cpp: colon definitions and their bodies.
    void definition();
    void body(int depth, int items);
    void body_item(int depth);
    void body_word(const std::string& word);
    void control_structure(int depth);
    void counted_loop(int depth);
    void case_structure(int depth);
    // generator_tokens.cpp: numbers, texts and names.
    std::string number();
    std::string well_formed_number();
    std::string huge_number();
    std::string random_bytes();
    std::string random_text(std::size_t max_length);
    std::string new_name();
    std::string any_name();
    std::string forgettable_name();
    std::string examined_name();
    std::string program_word_name();
    std::string value_name();
    // generator_standard_items.cpp: the standard mode's own pieces.
    void standard_item(bool in_body);
    std::string standard_number();
    void float_item();
    std::string standard_ending();
};

}  // namespace program_generator
