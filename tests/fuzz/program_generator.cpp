#include "program_generator.h"

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

namespace {

// Words whose whole point is to write raw memory, registers or code, to
// run an arbitrary address, or to open files; RDTSC, whose value would
// make runs differ, is left out as well. CATCH runs whatever token
// the stack holds, so it only appears as ' name CATCH; BYE is placed on
// purpose.
const std::set<std::string> kNeverRun = {
    "!", "C!", "+!", "-!", "C@C!", "CMOVE", "MOVE", "2!", "DSP!", "RSP!", ">R", "2>R",
    "EXECUTE", "SYSCALL0", "SYSCALL1", "SYSCALL2", "SYSCALL3", "HIDDEN", "ALLOT", "DP",
    ";CODE", "INLINE", "(INLINE)", "NEXT", "PUSH", "POP", "EAX", "ECX", "EDX", "EBX",
    "ESP", "EBP", "ESI", "EDI", "RDTSC", "CREATE-FILE", "OPEN-FILE", "READ-FILE", "CLOSE-FILE",
    "LOAD-FILE", "LOAD-ARG", "LOAD-ALL", "CATCH", "BYE"};

// Words that read the cell after their own: only inside definitions.
const std::set<std::string> kCompileOnly = {"LIT", "BRANCH", "0BRANCH", "LITSTRING",
                                            "(LOOP)", "(+LOOP)", "(DO)", "[']"};

// The standard mode's words left out besides: those that write memory
// or any word's cell, compile an arbitrary token, take the input away
// from the program (so that the marker line is never read), skip lines
// ([IF] and [ELSE], and {: which reads names up to its :}, come in
// phrases of their own), name files or free arbitrary memory. FORGET and
// HIDE take only the program's own words: forgetting or hiding one of the
// system's takes the standard interpreter or the marker line's words
// away. INTERPRET is the built-in interpreter, which would take the input
// over. The marker line's own .( and CR (kMarkerLineWords) never appear
// before it, so that no defining word run in the program can take one as
// its new name, and new_name never makes one in any case. Names in
// parentheses are the system's internals.
const std::set<std::string> kMarkerLineWords = {".(", "CR"};
const std::set<std::string> kStandardNeverRun = {
    "CMOVE>", "FILL", "ERASE", "BLANK", "DEFER!", "IS", "COMPILE,", "N>R", "KEY", "EKEY", "ACCEPT",
    "REFILL", "RESTORE-INPUT", "INCLUDE", "INCLUDED", "REQUIRE", "REQUIRED", "FREE", "RESIZE", "[IF]",
    "[ELSE]", "{:", "LOCALS|", "FORGET", "HIDE", "INTERPRET", "RUN-SCRIPT"};
// The standard mode's internals that read the cell after their own.
const std::set<std::string> kStandardCompileOnly = {"(+LOOP-STD)", "(L@)"};

bool standard_never_run(const std::string& word) {
    return kStandardNeverRun.count(word) || kMarkerLineWords.count(word) || word.find("FILE") != std::string::npos ||
           (word.size() > 1 && word.front() == '(' && word.back() == ')');
}

std::string upper_case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string lower_case(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Words that appear only in fixed phrases, unless hazards are asked for.
// An unbalanced THEN, ELSE, REPEAT, ENDOF or ENDCASE stores into whatever
// address the stack holds, and LOOP into that address less 8. With the
// address of S0 or R0 left there (or of BASE or BUILT-IN, 8 above them)
// the store replaces the stack bases that every restart goes back to; in
// CURRKEY, BUFFTOP or KEYFD it sends the input into arbitrary memory, in
// FILEARG it can make the files load again for ever. The machine does
// not come back from those, Ctrl-C or not. STATE, LATEST and _ENVIRON sit
// next to them, a >CFA or a CELL+ away. TO and +TO only come with the
// names value_name gives them.
const std::set<std::string> kPhraseOnly = {"S0",     "R0",       "BASE",  "BUILT-IN", "CURRKEY",
                                           "BUFFTOP", "KEYFD",   "FILEARG", "STATE", "LATEST",
                                           "_ENVIRON", "TO",     "+TO"};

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

// Words that can keep the machine busy for a long time by themselves.
const std::set<std::string> kSlow = {"SPACES", "DUMP"};

// A program may need one Ctrl-C for each long-running call it makes at
// the console; the runner allows eight, so programs make at most five.
constexpr int kLongCallsPerProgram = 5;

// Decimal digits with an optional minus sign: what parses in any BASE
// from 10 up.
bool is_decimal(const std::string& text) {
    const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

class Generator {
public:
    Generator(const FuzzWords& words, std::uint64_t seed, std::uint64_t index) : words_(words) {
        std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                               static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index >> 32)};
        random_.seed(sequence);
        if (words_.standard) lower_case_all_ = percent(50);
    }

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

    void put(const std::string& token);
    std::string separator();
    void top_level_item();
    void runnable_word();
    void call_colon_word();
    void definition();
    void data_definition();
    void body(int depth, int items);
    void body_item(int depth);
    void control_structure(int depth);
    void counted_loop(int depth);
    void case_structure(int depth);
    void unbalanced_word();
    void fault_phrase();
    void string_item();
    void dictionary_tool_item();
    void caught_call();
    std::string number();
    std::string well_formed_number();
    void body_word(const std::string& word);
    std::string huge_number();
    std::string random_bytes();
    std::string random_text(std::size_t max_length);
    std::string new_name();
    std::string any_name();
    std::string forgettable_name();
    std::string examined_name();
    std::string program_word_name();
    std::string value_name();
    // The standard mode's own pieces.
    void standard_item(bool in_body);
    std::string standard_number();
    std::string standard_ending();
};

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

void Generator::counted_loop(int depth) {
    static const char* const kBounds[] = {"10 0", "3 1", "5 5", "0 3", "100 0", "2 -2", "1 0", ""};
    put(kBounds[below(std::size(kBounds))]);
    put(percent(70) ? "DO" : "?DO");
    if (percent(40)) put(percent(70) ? "I" : "J");
    body(depth + 1, 1 + below(4));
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
        put(number());
        put("+LOOP");
    }
}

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
        if (depth < 4) control_structure(depth);
    } else if (r < 78) {
        string_item();
    } else if (r < 82) {
        if (!straight_body_ && !colon_words_.empty()) put(pick(colon_words_));
    } else if (r < 84) {
        if (!straight_body_) put("RECURSE");
    } else if (r < 86) {
        put("EXIT");
    } else if (r < 88) {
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
    const unsigned r = below(100);
    if (r < 92) put(";");
    if (r < 3) put(";");
    if (r >= 92 && r < 96) put("THEN");
    if (percent(3)) put("IMMEDIATE");
    if (!shadows) colon_words_.push_back(name);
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

// Numbers as the standard mode reads them: prefixes, a sign after them,
// characters, doubles; and some that are no number.
std::string Generator::standard_number() {
    static const char* const kNumbers[] = {"$1F", "$-10", "#-12", "#99", "%101", "%-1", "'a'", "'''", "123.",
                                           "-5.", "$FFFFFFFF", "$80000000", "%", "$", "#", "'ab'", "1.2.",
                                           "$G", "%2", "#A"};
    if (percent(30)) return number();
    if (percent(20)) return "'" + std::string(1, static_cast<char>(33 + below(94))) + "'";
    return kNumbers[below(std::size(kNumbers))];
}

// CATCH and THROW, locals, quotations, :NONAME, DEFER, [IF], EVALUATE,
// ABORT", the number prefixes and words that do not exist (-13).
void Generator::standard_item(bool in_body) {
    static const char* const kCodes[] = {"-1", "-2", "-3", "-4", "-9", "-10", "-13", "-14", "-22", "-28", "-56",
                                         "1",  "5",  "-256", "0"};
    switch (below(in_body ? 11 : 9)) {
        case 0:
            put(percent(50) ? kCodes[below(std::size(kCodes))] : number());
            put("THROW");
            break;
        case 1: put(standard_number()); break;
        case 2: put("nope-" + std::to_string(below(5))); break;
        case 3:
            if (deferred_ == 0 || percent(30)) {
                put("DEFER");
                put("D" + std::to_string(deferred_++));
            } else {
                const std::string name = "D" + std::to_string(below(static_cast<std::size_t>(deferred_)));
                put(in_body ? "[']" : "'");
                put(program_word_name());
                put("IS");
                put(name);
                if (percent(50)) put(name);
            }
            break;
        case 4:
            // on a line of its own, so that nothing is left to skip
            text_ += "\n";
            put(well_formed_number());
            put("[IF]");
            put(pick(words_.runnable));
            put("[ELSE]");
            put(number());
            put("[THEN]");
            text_ += "\n";
            break;
        case 5:
            put("S\" " + pick(words_.runnable) + " " + number() + "\"");
            put("EVALUATE");
            break;
        case 6: {
            // a quotation only inside a definition
            const bool quotation = in_body && percent(50);
            put(quotation ? "[:" : ":NONAME");
            body(1, static_cast<int>(below(4)));
            put(quotation ? ";]" : ";");
            if (long_calls_left_ > 0) {
                --long_calls_left_;
                put("CATCH");
            } else {
                put("DROP");
            }
            break;
        }
        case 7:
            put(std::string("S\" ") + (percent(50) ? "MAX-N" : "FLOORED") + "\"");
            put("ENVIRONMENT?");
            break;
        case 8:
            put(std::to_string(below(200)));
            put("ALLOCATE");
            if (percent(70)) {
                put("THROW");
                put("FREE");
            }
            put("THROW");
            break;
        case 9:
            put("{:");
            put("a");
            if (percent(50)) put("b");
            put("|");
            put("c");
            put(":}");
            put("a");
            put("TO");
            put("c");
            put("c");
            break;
        default:
            put(number());
            put("ABORT\" " + random_text(10) + "\"");
            break;
    }
}

// The end of a standard program: a line that is an error in any state
// (inside a definition, after a parenthesis left open on the line above,
// in any BASE), which ends compile state and empties the stacks, then the
// marker line, twice, as the fuzzer's Ctrl-C may drop one; now and then
// BYE after them.
std::string Generator::standard_ending() {
    const std::string marker_line = std::string("CR .( ") + kStandardMarker + ") CR\n";
    std::string ending = "\n) fuzz-reset\n" + marker_line + marker_line;
    if (percent(20)) ending += "BYE\n";
    return ending;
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

}  // namespace

FuzzProgram generate_program(const FuzzWords& words, std::uint64_t seed, std::uint64_t index) {
    return Generator(words, seed, index).program();
}

FuzzWords fuzz_words_from(const std::string& words_output, const std::string& built_in, bool hazards,
                          bool standard) {
    std::set<std::string> built_in_names;
    std::istringstream built_in_stream(built_in);
    for (std::string word; built_in_stream >> word;) built_in_names.insert(word);

    FuzzWords words;
    words.hazards = hazards;
    words.standard = standard;
    std::set<std::string> seen;
    std::istringstream stream(words_output);
    for (std::string word; stream >> word;) {
        if (!seen.insert(word).second) continue;
        words.nameable.push_back(word);
        if (!built_in_names.count(word)) words.forgettable.push_back(word);
        if (kCompileOnly.count(word) || (standard && kStandardCompileOnly.count(word))) {
            words.compilable.push_back(word);
        } else if (!kNeverRun.count(word) && (hazards || !kPhraseOnly.count(word)) &&
                   !(standard && standard_never_run(word))) {
            words.runnable.push_back(word);
        }
    }
    return words;
}
