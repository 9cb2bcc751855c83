// The script's text as the machine reads it: its chunks come through
// read_script_chunk, which blanks a first line that starts with #! (so the
// interpreter skips it and the line numbers stay right) and counts the
// lines, so that an error can name the line of the word just read.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "script_mode.h"
#include "sizes.h"

extern "C" {
int host_read(int fd, void* buffer, std::uint32_t count);
extern std::uint32_t var_KEYFD;
extern std::uint32_t var_CURRKEY;
extern std::uint32_t var_BUFFTOP;
extern char keybuf[];
extern char loadarg_feed[];
extern char loadarg_feed_end[];
}

namespace {

bool first_chunk = true;
bool in_interpreter_line = false;  // blanking a #! line that goes on past a chunk
bool script_ended = false;
int lines_before_chunk = 0;        // newlines in the chunks already used up
int lines_in_chunk = 0;

// Turns the #! line into blanks up to its newline; true while it goes on.
bool blank_interpreter_line(char* begin, char* end) {
    char* const newline = std::find(begin, end, '\n');
    std::fill(begin, newline, ' ');
    return newline == end;
}

bool reading_script_chunk() {
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    const auto* top = reinterpret_cast<const char*>(var_BUFFTOP);
    return !script_ended && static_cast<int>(var_KEYFD) == script_descriptor() && current >= keybuf &&
           current <= top && top <= keybuf + INPUT_BUFFER_SIZE;
}

bool reading_feed_after_script() {
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    return script_ended && current >= loadarg_feed && current <= loadarg_feed_end;
}

}  // namespace

extern "C" int read_script_chunk(int fd, char* buffer, std::uint32_t count) {
    const int got = host_read(fd, buffer, count);
    if (fd != script_descriptor() || script_ended) return got;
    lines_before_chunk += lines_in_chunk;
    lines_in_chunk = 0;
    if (got < 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "tarnwick: cannot read %s: %s\n", script_path(), std::strerror(errno));
        std::exit(1);
    }
    if (got == 0) {
        script_ended = true;
        return got;
    }
    char* const end = buffer + got;
    if (first_chunk && got >= 2 && buffer[0] == '#' && buffer[1] == '!') in_interpreter_line = true;
    first_chunk = false;
    if (in_interpreter_line) in_interpreter_line = blank_interpreter_line(buffer, end);
    lines_in_chunk = static_cast<int>(std::count(buffer, end, '\n'));
    return got;
}

// The word just read ends before the delimiter at CURRKEY - 1, so the
// newlines before that delimiter are the lines above the word.
int script_line_at_input() {
    if (reading_feed_after_script()) return lines_before_chunk + 1;
    if (!reading_script_chunk()) return 0;
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    const char* const word_end = current > keybuf ? current - 1 : keybuf;
    return lines_before_chunk + static_cast<int>(std::count(static_cast<const char*>(keybuf), word_end, '\n')) + 1;
}
