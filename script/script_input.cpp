// The script's text as the machine reads it: its chunks come through
// read_script_chunk, which blanks a first line that starts with #! (so the
// interpreter skips it and the line numbers stay right) and counts the
// lines, so that an error can name the line of the word just read.
//
// A file the script loads nests: it is read after the rest of the line
// that loads it, and at its end the loading file goes on after that line.
// The files being read form a stack, the script at the bottom; KEYFD holds
// the descriptor of the top one, and each keeps its own name and lines.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host_services.h"
#include "interrupt.h"
#include "machine_cells.h"
#include "script_mode.h"
#include "sizes.h"

namespace {

struct SourceFile {
    SourceFile(std::string file_name, int descriptor) : name(std::move(file_name)), fd(descriptor) {}
    std::string name;
    int fd;
    int lines_before_chunk = 0;  // newlines in the chunks already used up
    int lines_in_chunk = 0;
    std::string held_back;       // read already, to be delivered before the next read
    bool ended = false;          // its end was met; the separator is the last chunk
};

std::vector<SourceFile> sources;  // sources.front() is the script
std::vector<SourceFile> loaded;   // opened on the current line, in order
bool line_of_load_open = false;   // the line that loaded them goes on past the chunk
bool first_chunk = true;
bool in_interpreter_line = false;  // blanking a #! line that goes on past a chunk
bool script_ended = false;

SourceFile& current_source() {
    if (sources.empty()) sources.emplace_back(script_path(), script_descriptor());
    return sources.back();
}

// Turns the #! line into blanks up to its newline; true while it goes on.
bool blank_interpreter_line(char* begin, char* end) {
    char* const newline = std::find(begin, end, '\n');
    std::fill(begin, newline, ' ');
    return newline == end;
}

bool reading_source_chunk() {
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    const auto* top = reinterpret_cast<const char*>(var_BUFFTOP);
    return !script_ended && static_cast<int>(var_KEYFD) == current_source().fd && current >= keybuf &&
           current <= top && top <= keybuf + INPUT_BUFFER_SIZE;
}

bool reading_feed_after_script() {
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    return script_ended && current >= loadarg_feed && current <= loadarg_feed_end;
}

// The files loaded on a line that has ended go on the stack, the first
// loaded on top, so that they are read in the order they were loaded.
void start_loaded_files() {
    if (loaded.empty() || line_of_load_open) return;
    sources.insert(sources.end(), loaded.rbegin(), loaded.rend());
    loaded.clear();
    var_KEYFD = static_cast<std::uint32_t>(current_source().fd);
}

// Ends the chunk just after the first newline in it, keeping the rest for
// the next delivery of the same file.
int end_chunk_at_line_end(SourceFile& source, char* buffer, int got) {
    char* const end = buffer + got;
    char* const newline = std::find(buffer, end, '\n');
    if (newline == end) return got;
    line_of_load_open = false;
    source.held_back.insert(source.held_back.begin(), newline + 1, end);
    return static_cast<int>(newline + 1 - buffer);
}

[[noreturn]] void fail_to_read(const std::string& name) {
    std::fflush(stdout);
    std::fprintf(stderr, "tarnwick: cannot read %s: %s\n", name.c_str(), std::strerror(errno));
    std::exit(1);
}

// The next bytes of SOURCE: the ones held back first, then the file's own.
int deliver(SourceFile& source, char* buffer, std::uint32_t count) {
    if (!source.held_back.empty()) {
        const std::size_t taken = std::min<std::size_t>(count, source.held_back.size());
        std::memcpy(buffer, source.held_back.data(), taken);
        source.held_back.erase(0, taken);
        return static_cast<int>(taken);
    }
    const int got = host_read(source.fd, buffer, count);
    if (got < 0 && !interrupt_requested()) fail_to_read(source.name);
    if (got > 0 && &source == &sources.front()) {
        char* const end = buffer + got;
        if (first_chunk && got >= 2 && buffer[0] == '#' && buffer[1] == '!') in_interpreter_line = true;
        first_chunk = false;
        if (in_interpreter_line) in_interpreter_line = blank_interpreter_line(buffer, end);
    }
    return got;
}

}  // namespace

extern "C" int read_script_chunk(int fd, char* buffer, std::uint32_t count) {
    if (script_ended || fd != current_source().fd) return host_read(fd, buffer, count);
    for (;;) {
        start_loaded_files();
        SourceFile& source = current_source();
        source.lines_before_chunk += source.lines_in_chunk;
        source.lines_in_chunk = 0;
        if (source.ended) {
            if (sources.size() == 1) {
                script_ended = true;
                return 0;
            }
            host_close(source.fd);
            sources.pop_back();
            var_KEYFD = static_cast<std::uint32_t>(current_source().fd);
            continue;
        }
        int got = deliver(source, buffer, count);
        if (got < 0) return got;  // Ctrl-C stopped the read
        if (got == 0) {
            // A blank ends a word that stood at the very end of the file,
            // before the next file's text follows.
            source.ended = true;
            line_of_load_open = false;
            buffer[0] = ' ';
            return 1;
        }
        if (line_of_load_open) got = end_chunk_at_line_end(source, buffer, got);
        source.lines_in_chunk = static_cast<int>(std::count(buffer, buffer + got, '\n'));
        return got;
    }
}

// LOAD-FILE in a script: the file opened as FD is read once the line that
// loads it has been interpreted. The rest of the chunk after that line is
// held back for the loading file's next delivery.
extern "C" void script_load_file(const char* name, int length, int fd) {
    loaded.emplace_back(std::string(name, static_cast<std::size_t>(length)), fd);
    if (!reading_source_chunk()) return;
    SourceFile& source = current_source();
    char* const current = reinterpret_cast<char*>(var_CURRKEY);
    char* const top = reinterpret_cast<char*>(var_BUFFTOP);
    char* cut = current;
    if (current > keybuf && current[-1] != '\n') {
        char* const newline = std::find(current, top, '\n');
        line_of_load_open = newline == top;
        cut = line_of_load_open ? top : newline + 1;
    }
    source.held_back.insert(source.held_back.begin(), cut, top);
    var_BUFFTOP = reinterpret_cast<std::uintptr_t>(cut);
    source.lines_in_chunk = static_cast<int>(std::count(static_cast<char*>(keybuf), cut, '\n'));
}

// The word just read ends before the delimiter at CURRKEY - 1, so the
// newlines before that delimiter are the lines above the word.
ScriptPlace script_place_at_input() {
    if (reading_feed_after_script()) return {script_path(), sources.empty() ? 1 : sources.front().lines_before_chunk + 1};
    if (!reading_source_chunk()) return {script_path(), 0};
    const SourceFile& source = current_source();
    const auto* current = reinterpret_cast<const char*>(var_CURRKEY);
    const char* const word_end = current > keybuf ? current - 1 : keybuf;
    const int line = source.lines_before_chunk +
                     static_cast<int>(std::count(static_cast<const char*>(keybuf), word_end, '\n')) + 1;
    return {source.name.c_str(), line};
}
