// Colon definitions: their bodies and control structures, kept balanced
// or bounded where a fault would defeat the machine's recovery.
#include <algorithm>
#include <iterator>
#include <string>

#include "generator.h"

namespace program_generator {

void Generator::counted_loop(int depth) {
    static const char* const kBounds[] = {"10 0", "3 1", "5 5", "0 3", "100 0", "2 -2", "1 0", ""};
    put(kBounds[below(std::size(kBounds))]);
    put(percent(70) ? "DO" : "?DO");
    if (percent(40)) put(percent(70) ? "I" : "J");
    body(depth + 1, 1 + below(4));
    // The number is a constant in the compiled code, so a positive one leaves on the first pass to
    // get here, and 0 or less never leaves.
    if (percent(25)) {
        put(number());
        put("0>");
        put("IF");
        put("LEAVE");
        put("THEN");
    }
    if (percent(70)) {
        put("LOOP");
    } else {
        // The step may be 0 or negative, as number() often draws from -5 to 20, so the loop may
        // run until a Ctrl-C.
        put(number());
        put("+LOOP");
    }
}

// No selector is put before CASE: it tests whatever the stack holds. Zero to three OF branches
// come first, then at most one default item.
void Generator::case_structure(int depth) {
    put("CASE");
    for (unsigned i = below(4); i > 0; --i) {
        put(number());
        put("OF");
        body(depth + 1, below(3));
        put("ENDOF");
    }
    body(depth + 1, below(2));
    put("ENDCASE");
}

void Generator::control_structure(int depth) {
    // A straight body draws only 0 or 1, IF or CASE, which never jump back. Otherwise 5 and 6 both
    // fall to the default, giving counted loops two chances in seven.
    switch (below(straight_body_ ? 2 : 7)) {
        case 0:
            put("IF");
            body(depth + 1, 1 + below(4));
            if (percent(40)) {
                put("ELSE");
                body(depth + 1, 1 + below(3));
            }
            put("THEN");
            break;
        case 1: case_structure(depth); break;
        case 2:
            put("BEGIN");
            body(depth + 1, 1 + below(4));
            put("UNTIL");
            break;
        case 3:
            put("BEGIN");
            body(depth + 1, 1 + below(3));
            put("WHILE");
            body(depth + 1, 1 + below(3));
            put("REPEAT");
            break;
        case 4:
            put("BEGIN");
            body(depth + 1, 1 + below(3));
            put("AGAIN");
            break;
        default: counted_loop(depth); break;
    }
}

// ; and [ end compile state. A straight body, which may run any number
// of times, takes no slow word.
void Generator::body_word(const std::string& word) {
    if (straight_body_ && kSlow.count(word)) return put(number());
    if (word == ";" || word == "[") clean_body_ = false;
    put(word);
}

void Generator::body_item(int depth) {
    if (words_.standard && percent(12)) return standard_item(true);
    const unsigned r = below(100);
    if (r < 38) {
        body_word(pick(words_.runnable));
    } else if (r < 58) {
        put(number());
    } else if (r < 74) {
        // Bodies nest from depth 0 to 4; at 4 this adds nothing, which stops structures from
        // nesting without end.
        if (depth < 4) control_structure(depth);
    } else if (r < 78) {
        string_item();
    } else if (r < 82) {
        // Only compiled here, so no long call is used up; call_colon_word() counts the call at the
        // console.
        if (!straight_body_ && !colon_words_.empty()) put(pick(colon_words_));
    } else if (r < 84) {
        if (!straight_body_) put("RECURSE");
    } else if (r < 86) {
        put("EXIT");
    } else if (r < 88) {
        // Compile state comes back at the ], as a decimal number reads no further input, so
        // clean_body_ may stay set.
        put("[");
        put(well_formed_number());
        put("]");
        put("LITERAL");
    } else if (r < 90) {
        put("[']");
        put(program_word_name());
    } else if (r < 92) {
        if (!clean_body_) return;
        const std::string& word = pick(words_.compilable);
        put(word);
        if (word == "[']") put(program_word_name());
        else put(percent(50) ? number() : pick(words_.runnable));
    } else if (r < 94) {
        // Cleared whichever word is drawn, since ; and [ are among them.
        clean_body_ = false;
        unbalanced_word();
    } else if (r < 95) {
        body_word(random_bytes());
    } else if (r < 96) {
        fault_phrase();
    } else if (r < 98) {
        put(percent(50) ? "TO" : "+TO");
        put(value_name());
    } else {
        clean_body_ = false;  // the word may read the ] as its input
        put("[");
        put(pick(words_.runnable));
        put("]");
    }
}

void Generator::body(int depth, int items) {
    for (int i = 0; i < items; ++i) body_item(depth);
}

// : name body ; now and then with the ; missing or doubled, or marked
// IMMEDIATE. A word that shadows a system word gets a straight body,
// since the system word may be called any number of times.
void Generator::definition() {
    const std::string name = new_name();
    const bool shadows = std::find(words_.runnable.begin(), words_.runnable.end(), name) != words_.runnable.end();
    straight_body_ = shadows;
    clean_body_ = true;
    put(":");
    put(name);
    body(0, static_cast<int>(below(8)));
    straight_body_ = false;
    clean_body_ = false;
    // One roll decides the ending: 0 to 2 gives two ;, 3 to 91 one, 92 to 95 a THEN instead, and
    // 96 to 99 nothing, so the items that follow land in the open definition.
    const unsigned r = below(100);
    if (r < 92) put(";");
    if (r < 3) put(";");
    if (r >= 92 && r < 96) put("THEN");
    if (percent(3)) put("IMMEDIATE");
    // Added after the body, so a body calls only names from earlier definitions. A shadowing name
    // stays out, as runnable_word() already picks it without counting a long call.
    if (!shadows) colon_words_.push_back(name);
}

}  // namespace program_generator
