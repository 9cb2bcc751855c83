// The default mode's items at the top level, and the ones that
// definitions also take: system words, calls, strings, the dictionary
// tools, data definitions, faults on purpose and out-of-place control words.
#include <algorithm>
#include <iterator>
#include <string>

#include "generator.h"

namespace program_generator {

namespace {

// Fixed phrases that push a value, read through those words.
const char* const kReadingPhrases[] = {
    "S0 @", "R0 @", "DSP@", "RSP@", "LATEST @", "LATEST @ @", "HERE", "KEYFD @", "CURRKEY @",
    "BUFFTOP @", "BUILT-IN @", "STATE @", "BASE @", "_ENVIRON @ @", "KEYBUF C@", "BUF C@",
    "WORD TELL", "WORD 2DROP", "LINELEN @", "WORDLEN @", "FILEARG @"};

// Short pieces that fault on purpose, so that every kind of fault also
// happens inside definitions, loops and CATCH.
const char* const kFaults[] = {
    "0 @", "0 C@", "-1 @", "GET-BRK @", "5 0 /MOD", "7 0 U/MOD", "1 0 /", "3 0 MOD",
    "-2147483648 -1 /MOD", "-2147483648 -1 /", "R>", "RDROP", "I", "DROP DROP DROP DROP",
    "16 0 -1 SYS_MEMSET", "0 STRLEN", "0 5 CSTRING", "0 10 DUMP", "0 >CFA", "0 5 (FIND)"};

}  // namespace


// A system word; the slow ones only while long calls are left.
void Generator::runnable_word() {
    for (;;) {
        const std::string& word = pick(words_.runnable);
        if (!kSlow.count(word)) return put(word);
        if (long_calls_left_ > 0) {
            --long_calls_left_;
            return put(word);
        }
    }
}

// A call of a colon word of the program may loop for ever: each one may
// need a Ctrl-C, so their number is bounded.
void Generator::call_colon_word() {
    if (colon_words_.empty() || long_calls_left_ == 0) return put(number());
    --long_calls_left_;
    const std::string name = pick(colon_words_);
    if (percent(30)) {
        put("'");
        put(name);
        put("CATCH");
    } else {
        put(name);
    }
}

// ' name CATCH; a colon word of the program counts as a long call.
void Generator::caught_call() {
    std::string name = any_name();
    const bool colon = std::find(colon_words_.begin(), colon_words_.end(), name) != colon_words_.end();
    if (colon && long_calls_left_ == 0) name = pick(words_.runnable);
    else if (colon) --long_calls_left_;
    put("'");
    put(name);
    put("CATCH");
}

void Generator::string_item() {
    switch (below(5)) {
        case 0: put("S\" " + random_text(20) + "\""); break;
        case 1: put(".\" " + random_text(20) + "\""); break;
        case 2: put("( " + random_text(20) + " )"); break;
        case 3: put("Z\" " + random_text(12) + "\""); break;
        default: put(percent(50) ? "S\"" + random_text(5) : ".\""); break;  // unterminated or odd
    }
}

void Generator::dictionary_tool_item() {
    switch (below(7)) {
        case 0: put("SEE"); put(examined_name()); break;
        case 1: put("WORDS"); break;
        case 2: put("FORGET"); put(forgettable_name()); break;
        case 3: put("HIDE"); put(words_.standard ? forgettable_name() : examined_name()); break;
        case 4:
            if (long_calls_left_ > 0) {
                --long_calls_left_;
                static const char* const kPlaces[] = {"HERE", "LATEST @", "KEYBUF", "0", "S0 @", "R0 @",
                                                      "HERE 100 -", "GET-BRK 16 -"};
                put(kPlaces[below(std::size(kPlaces))]);
                put(std::to_string(below(80)));
                put("DUMP");
            }
            break;
        case 5: caught_call(); break;
        default: put(percent(50) ? "CHAR" : "[CHAR]"); put(random_text(3) + "x"); break;
    }
}

void Generator::data_definition() {
    const std::string name = new_name();
    switch (below(4)) {
        case 0: put("VARIABLE"); break;
        case 1: put(number()); put("CONSTANT"); break;
        case 2: put(number()); put("VALUE"); values_.push_back(name); break;
        default: put("CREATE"); break;
    }
    put(name);
    data_words_.push_back(name);
}

// ; THEN ELSE and friends out of place; the orig or dest they take is
// whatever the stack holds.
void Generator::unbalanced_word() {
    static const char* const kWords[] = {";", "THEN", "ELSE", "LOOP", "+LOOP", "REPEAT", "UNTIL",
                                         "AGAIN", "WHILE", "ENDOF", "ENDCASE", "[", "]", "IF",
                                         "BEGIN", "DO", "?DO", "OF", "CASE", "LEAVE", "UNLESS"};
    put(kWords[below(std::size(kWords))]);
}

void Generator::fault_phrase() {
    const std::string phrase = kFaults[below(std::size(kFaults))];
    // The SYS_MEMSET handle is called through a phrase of its own, as
    // SYSCALL3 may not appear alone.
    put(phrase == "16 0 -1 SYS_MEMSET" ? phrase + " SYSCALL3" : phrase);
}

void Generator::top_level_item() {
    if (words_.standard && percent(15)) return standard_item(false);
    const unsigned r = below(100);
    if (r < 27) runnable_word();
    else if (r < 46) put(number());
    else if (r < 60) definition();
    else if (r < 64) data_definition();
    else if (r < 68) string_item();
    else if (r < 76) dictionary_tool_item();
    else if (r < 81) call_colon_word();
    else if (r < 82) put(random_bytes());
    else if (r < 85) fault_phrase();
    else if (r < 88) text_ += "\n";
    else if (r < 90) unbalanced_word();
    else if (r < 92) put(percent(50) ? "HEX" : "DECIMAL");
    else if (r < 94) {
        put(number());
        put(percent(50) ? "TO" : "+TO");
        put(value_name());
    } else if (r < 95) {
        put(kReadingPhrases[below(std::size(kReadingPhrases))]);
    } else if (r < 96) {
        put("[");
        put("]");
    } else if (r < 97) {
        put("BYE");  // early
        has_bye_ = true;
    } else {
        put(percent(50) ? "QUIT" : "ABORT");
    }
}

}  // namespace program_generator
