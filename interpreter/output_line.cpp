// Follows the bytes written to the terminal the way the terminal shows
// them: printable bytes fill columns, carriage return, backspace and tab
// move the cursor, a newline starts over, and escape sequences take no room.
#include "output_line.h"

#include <unistd.h>

namespace {

enum class Escape { none, started, control_sequence, text_string, text_string_escape };

// A line longer than this keeps only its last columns; what is dropped
// still counts, so screen rows stay where they are.
constexpr std::size_t kMostColumns = 8192;
constexpr std::size_t kColumnsDropped = 4096;
constexpr std::size_t kTabWidth = 8;

struct OutputLine {
    std::string columns;
    std::size_t cursor = 0;   // index into columns
    std::size_t dropped = 0;  // columns cut from the front of a long line
    Escape escape = Escape::none;
};

OutputLine line;

bool is_terminal(int descriptor) {
    static const bool output_is_terminal = isatty(STDOUT_FILENO) == 1;
    static const bool error_is_terminal = isatty(STDERR_FILENO) == 1;
    if (descriptor == STDOUT_FILENO) return output_is_terminal;
    if (descriptor == STDERR_FILENO) return error_is_terminal;
    return false;
}

void put_column(char shown) {
    if (line.cursor < line.columns.size())
        line.columns[line.cursor] = shown;
    else
        line.columns.push_back(shown);
    ++line.cursor;
    if (line.columns.size() > kMostColumns) {
        line.columns.erase(0, kColumnsDropped);
        line.cursor -= kColumnsDropped;
        line.dropped += kColumnsDropped;
    }
}

void advance_to_tab_stop() {
    const std::size_t absolute = line.dropped + line.cursor;
    const std::size_t stop = (absolute / kTabWidth + 1) * kTabWidth - line.dropped;
    while (line.cursor < stop) {
        if (line.cursor < line.columns.size())
            ++line.cursor;
        else
            put_column(' ');
    }
}

// Escape sequences: ESC and one final byte, a control sequence (ESC [ up to
// a byte from @ to ~), or a string (ESC ], P, X, ^ or _ up to BEL or ESC \).
void continue_escape(unsigned char byte) {
    switch (line.escape) {
        case Escape::started:
            if (byte == '[')
                line.escape = Escape::control_sequence;
            else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_')
                line.escape = Escape::text_string;
            else if (byte < 0x20 || byte > 0x2f)  // 0x20-0x2f are intermediate bytes
                line.escape = Escape::none;
            break;
        case Escape::control_sequence:
            if (byte >= 0x40 && byte <= 0x7e) line.escape = Escape::none;
            break;
        case Escape::text_string:
            if (byte == 0x07)
                line.escape = Escape::none;
            else if (byte == 0x1b)
                line.escape = Escape::text_string_escape;
            break;
        case Escape::text_string_escape:
        case Escape::none:
            line.escape = Escape::none;
            break;
    }
}

void record_byte(unsigned char byte) {
    if (byte == '\n') {
        forget_output_line();
        return;
    }
    if (line.escape != Escape::none) {
        continue_escape(byte);
        return;
    }
    switch (byte) {
        case 0x1b:
            line.escape = Escape::started;
            return;
        case '\r':
            if (line.dropped > 0)
                forget_output_line();  // the row's start is no longer known
            else
                line.cursor = 0;
            return;
        case '\b':
            if (line.cursor > 0) --line.cursor;
            return;
        case '\t':
            advance_to_tab_stop();
            return;
    }
    if (byte < 0x20 || byte == 0x7f) return;    // other controls take no room
    if (byte >= 0x80 && byte < 0xc0) return;    // UTF-8 continuation bytes
    put_column(byte < 0x80 ? static_cast<char>(byte) : '?');
}

}  // namespace

void record_terminal_output(int descriptor, const void* bytes, std::size_t count) {
    if (!is_terminal(descriptor)) return;
    const auto* next = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) record_byte(next[i]);
}

std::string output_row_before_cursor(std::size_t screen_width) {
    const std::size_t absolute = line.dropped + line.cursor;
    if (absolute == 0 || screen_width == 0) return {};
    // A cursor just past a row's last column still belongs to that row.
    const std::size_t row_start = (absolute - 1) / screen_width * screen_width;
    const std::size_t from = row_start > line.dropped ? row_start - line.dropped : 0;
    return line.columns.substr(from, line.cursor - from);
}

void forget_output_line() {
    line.columns.clear();
    line.cursor = 0;
    line.dropped = 0;
    line.escape = Escape::none;
}
