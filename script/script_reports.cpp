// The reports that end a script: FILE:LINE, the message, status 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine_cells.h"
#include "script_mode.h"
#include "sizes.h"
#include "throw_meanings.h"

void script_fail(const char* message) {
    std::fflush(stdout);
    const ScriptPlace place = script_place_at_input();
    if (place.line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", place.file, place.line, message);
    else
        std::fprintf(stderr, "%s: %s\n", place.file, message);
    std::exit(1);
}

namespace {

constexpr int kUndefinedWord = -13;

[[noreturn]] void fail_undefined(const std::string& word) {
    script_fail((std::string(standard_throw_meaning(kUndefinedWord)) + ": " + word).c_str());
}

}  // namespace

extern "C" {

// A word that is neither defined nor a number (script_words.S).
[[noreturn]] void script_undefined_word(const char* word, int length) {
    fail_undefined(std::string(word, static_cast<std::size_t>(length)));
}

// ABEND, which the prelude's words run when a name they read is not
// defined: the word before the input position is that name.
[[noreturn]] void script_abandoned() {
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    const char* end = current;
    if (end > keybuf && static_cast<unsigned char>(end[-1]) <= ' ') --end;
    const char* start = end;
    while (start > keybuf && static_cast<unsigned char>(start[-1]) > ' ') --start;
    const bool in_buffer = current >= keybuf && current <= keybuf + INPUT_BUFFER_SIZE;
    const std::string word = in_buffer ? std::string(start, end) : std::string();
    if (word.empty() || word == "ABEND") script_fail("ABEND");
    fail_undefined(word);
}

// A THROW that the script did not catch, taken by SCRIPT-ERROR.
[[noreturn]] void script_uncaught_throw(int code) {
    std::string message = "uncaught THROW " + std::to_string(code);
    if (const char* meaning = standard_throw_meaning(code)) message += std::string(": ") + meaning;
    script_fail(message.c_str());
}
}
