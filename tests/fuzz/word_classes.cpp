// The word classes' members, in one place: a word added to the system that
// must not run in fuzz programs is added here.
#include "word_classes.h"

// Sets of exact spellings, against which fuzz_words_from checks every name the system lists, and
// helpers that change case. The compile-only sets are consulted first; a name in none of them is
// then kept from running by kNeverRun, by kPhraseOnly unless hazards are asked for, and in the
// standard mode by standard_never_run. A word refused here stays nameable, so programs may still
// mention it without running it.
const std::set<std::string> kNeverRun = {
    "!", "C!", "+!", "-!", "C@C!", "CMOVE", "MOVE", "2!", "DSP!", "RSP!", ">R", "2>R",
    "EXECUTE", "SYSCALL0", "SYSCALL1", "SYSCALL2", "SYSCALL3", "HIDDEN", "ALLOT", "DP",
    ";CODE", "INLINE", "(INLINE)", "NEXT", "PUSH", "POP", "EAX", "ECX", "EDX", "EBX",
    "ESP", "EBP", "ESI", "EDI", "RDTSC", "CREATE-FILE", "OPEN-FILE", "READ-FILE", "CLOSE-FILE",
    "LOAD-FILE", "LOAD-ARG", "LOAD-ALL", "CATCH", "BYE"};

const std::set<std::string> kCompileOnly = {"LIT", "BRANCH", "0BRANCH", "LITSTRING",
                                            "(LOOP)", "(+LOOP)", "(DO)", "[']"};

const std::set<std::string> kMarkerLineWords = {".(", "CR"};
const std::set<std::string> kStandardNeverRun = {
    "CMOVE>", "FILL", "ERASE", "BLANK", "DEFER!", "IS", "COMPILE,", "N>R", "KEY", "EKEY", "ACCEPT",
    "REFILL", "RESTORE-INPUT", "INCLUDE", "INCLUDED", "REQUIRE", "REQUIRED", "FREE", "RESIZE", "[IF]", "[IFDEF]", "[IFUNDEF]",
    "[ELSE]", "{:", "{", "LOCALS|", "FORGET", "HIDE", "INTERPRET", "RUN-SCRIPT",
    // they read the program's own input, as KEY does
    "XKEY", "EXPECT", "QUERY",
    // they read and write the block file in the directory the run is in
    "BLOCK", "BUFFER", "UPDATE", "FLUSH", "SAVE-BUFFERS", "EMPTY-BUFFERS", "LOAD", "THRU", "LIST",
    "OPEN-BLOCKS", "USE", "-->"};
const std::set<std::string> kStandardCompileOnly = {"(+LOOP-STD)", "(L@)"};

// FILE counts anywhere in the name, so FILEARG is refused as well as READ-FILE. The size test
// comes before front() and back(), which need a non-empty string.
bool standard_never_run(const std::string& word) {
    return kStandardNeverRun.count(word) || kMarkerLineWords.count(word) || word.find("FILE") != std::string::npos ||
           (word.size() > 1 && word.front() == '(' && word.back() == ')');
}

// Only a to z change, whatever the locale; digits, punctuation and bytes above 0x7f pass through.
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

const std::set<std::string> kPhraseOnly = {"S0",     "R0",       "BASE",  "BUILT-IN", "CURRKEY",
                                           "BUFFTOP", "KEYFD",   "FILEARG", "STATE", "LATEST",
                                           "_ENVIRON", "TO",     "+TO"};
