// The subset of xterm that GNU readline uses with TERM=xterm: cursor
// motion, erasing, inserting and deleting characters, insert mode and the
// automatic margin with its delayed wrap. Everything else is recorded as
// unknown, so a failing test can say what it could not follow.
#include "terminal_screen.h"

#include <algorithm>
#include <cstdlib>

// Turns a program's output bytes into a grid of character cells and a cursor that can be read back
// row by row. feed() runs the bytes through a state machine: printable ones go to put(), a
// finished control sequence goes to control_sequence(), which gets its numbers from parameter().
// The state and the partly collected sequence are members, so a sequence split between two calls
// of feed() still parses. cells_ holds rows_ strings of columns_ characters, and each edit has to
// restore that shape, because cells are indexed without a check.
TerminalScreen::TerminalScreen(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows), std::string(columns, ' ')) {}

std::string TerminalScreen::row(int index) const {
    if (index < 0 || index >= rows_) return {};
    const std::string& text = cells_[static_cast<std::size_t>(index)];
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string TerminalScreen::dump() const {
    std::string text;
    for (int r = 0; r < rows_; ++r) {
        text += (r == cursor_row_ ? "> " : "  ");
        text += std::to_string(r) + " |" + row(r) + "|\n";
    }
    text += "cursor at row " + std::to_string(cursor_row_) + ", column " + std::to_string(cursor_column_) + "\n";
    return text;
}

void TerminalScreen::line_feed() {
    if (cursor_row_ + 1 < rows_) {
        ++cursor_row_;
        return;
    }
    // On the bottom row the screen scrolls instead: the top row is lost, a blank one joins at the
    // bottom, and the cursor stays where it is.
    cells_.erase(cells_.begin());
    cells_.emplace_back(columns_, ' ');
}

// The mirror image of line_feed(): on the top row the contents move down and the bottom row is
// lost.
void TerminalScreen::reverse_line_feed() {
    if (cursor_row_ > 0) {
        --cursor_row_;
        return;
    }
    cells_.pop_back();
    cells_.insert(cells_.begin(), std::string(columns_, ' '));
}

// Filling the last column leaves the cursor there and only notes that a wrap is due. With 80
// columns, the 80th character lands in column 79 and the 81st first moves to column 0 of the next
// row, so a line that fits exactly does not scroll the screen.
void TerminalScreen::put(char shown) {
    if (wrap_pending_) {
        wrap_pending_ = false;
        cursor_column_ = 0;
        line_feed();
    }
    std::string& text = cells_[static_cast<std::size_t>(cursor_row_)];
    if (insert_mode_) {
        text.insert(static_cast<std::size_t>(cursor_column_), 1, shown);
        // Cuts off the character pushed past the right margin, keeping the row columns_ long.
        text.resize(static_cast<std::size_t>(columns_));
    } else {
        text[static_cast<std::size_t>(cursor_column_)] = shown;
    }
    if (cursor_column_ + 1 < columns_)
        ++cursor_column_;
    else
        wrap_pending_ = true;
}

// Callers may move the cursor out of range first, even below zero, and then call this. It also
// cancels a wrap that was due, since the next character belongs at the new position.
void TerminalScreen::clamp_cursor() {
    cursor_row_ = std::clamp(cursor_row_, 0, rows_ - 1);
    cursor_column_ = std::clamp(cursor_column_, 0, columns_ - 1);
    wrap_pending_ = false;
}

// Blanks the cells from `from` up to but not including `to`; both ends are limited to the row, so
// callers may pass a range that runs past it.
void TerminalScreen::erase_in_row(int row, int from, int to) {
    std::string& text = cells_[static_cast<std::size_t>(row)];
    for (int c = std::max(from, 0); c < std::min(to, columns_); ++c) text[static_cast<std::size_t>(c)] = ' ';
}

// The index-th number of the sequence's parameters; fallback when it is
// missing or 0, as xterm treats it.
int TerminalScreen::parameter(std::size_t index, int fallback) const {
    std::size_t start = 0;
    // Stopping at ';' keeps an empty first number in its place: for ";5", index 0 gives the
    // fallback and index 1 gives 5.
    while (start < sequence_.size() && !(sequence_[start] >= '0' && sequence_[start] <= '9') && sequence_[start] != ';')
        ++start;  // a private marker such as '?'
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t next = sequence_.find(';', start);
        if (next == std::string::npos) return fallback;
        start = next + 1;
    }
    // atoi stops at the next ';', so "12;5" gives 12 for index 0.
    const int value = std::atoi(sequence_.c_str() + start);
    return value == 0 ? fallback : value;
}

void TerminalScreen::control_sequence(char final_byte) {
    // parameter() skips the marker, so "?4" and "4" both read as 4; this flag is what tells them
    // apart for 'h' and 'l'.
    const bool is_private = !sequence_.empty() && (sequence_[0] == '?' || sequence_[0] == '>' || sequence_[0] == '!');
    const int n = parameter(0, 1);
    // Stays valid throughout, as nothing in this function adds or removes rows, but it remains the
    // row the cursor was on at the start.
    std::string& text = cells_[static_cast<std::size_t>(cursor_row_)];
    switch (final_byte) {
        case 'A': cursor_row_ -= n; clamp_cursor(); return;
        case 'B': cursor_row_ += n; clamp_cursor(); return;
        case 'C': cursor_column_ += n; clamp_cursor(); return;
        case 'D': cursor_column_ -= n; clamp_cursor(); return;
        case 'G': cursor_column_ = n - 1; clamp_cursor(); return;
        case 'd': cursor_row_ = n - 1; clamp_cursor(); return;
        case 'H':
        case 'f':
            // The sequence counts from 1 and the members from 0: "5;10H" goes to row 4, column 9,
            // and a bare "H" to the top left corner.
            cursor_row_ = parameter(0, 1) - 1;
            cursor_column_ = parameter(1, 1) - 1;
            clamp_cursor();
            return;
        case 'J': {
            // Read again with fallback 0, because n has already turned a missing or 0 mode into 1,
            // which erases the other side of the cursor.
            const int mode = parameter(0, 0);
            if (mode == 0) {
                erase_in_row(cursor_row_, cursor_column_, columns_);
                for (int r = cursor_row_ + 1; r < rows_; ++r) erase_in_row(r, 0, columns_);
            } else if (mode == 1) {
                for (int r = 0; r < cursor_row_; ++r) erase_in_row(r, 0, columns_);
                erase_in_row(cursor_row_, 0, cursor_column_ + 1);
            } else {
                for (int r = 0; r < rows_; ++r) erase_in_row(r, 0, columns_);
            }
            return;
        }
        case 'K': {
            const int mode = parameter(0, 0);
            if (mode == 0) erase_in_row(cursor_row_, cursor_column_, columns_);
            if (mode == 1) erase_in_row(cursor_row_, 0, cursor_column_ + 1);
            if (mode == 2) erase_in_row(cursor_row_, 0, columns_);
            return;
        }
        case 'P': {
            // Limited to what is left of the row, so that as many blanks are appended as
            // characters removed: with 80 columns and the cursor at 78, a count of 5 becomes 2.
            const int count = std::min(n, columns_ - cursor_column_);
            text.erase(static_cast<std::size_t>(cursor_column_), static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(count), ' ');
            wrap_pending_ = false;
            return;
        }
        case '@': {
            text.insert(static_cast<std::size_t>(cursor_column_), static_cast<std::size_t>(n), ' ');
            text.resize(static_cast<std::size_t>(columns_));
            wrap_pending_ = false;
            return;
        }
        case 'X': erase_in_row(cursor_row_, cursor_column_, cursor_column_ + n); return;
        case 'h':
        case 'l':
            if (!is_private && parameter(0, 0) == 4) insert_mode_ = final_byte == 'h';
            return;  // private modes (bracketed paste, meta key, cursor) do not change the text
        case 'm':
        case 'r':
        case 'p':
            return;  // colours, scrolling region, soft reset
        default:
            // Leaves the screen as it was and keeps the sequence for the failure report.
            unknown_.push_back("CSI " + sequence_ + final_byte);
    }
}

void TerminalScreen::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        switch (state_) {
            case State::escape:
                // Most escapes end with this byte; the branches below that expect more set another
                // state.
                state_ = State::text;
                if (byte == '[') {
                    state_ = State::control_sequence;
                    sequence_.clear();
                } else if (byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X') {
                    // The string's contents are swallowed until BEL or ESC, so a window title, for
                    // instance, never reaches the cells.
                    state_ = State::text_string;
                } else if (value >= 0x20 && value <= 0x2f) {
                    state_ = State::escape_intermediate;  // a character set choice and the like
                } else if (byte == 'M') {
                    reverse_line_feed();
                } else if (byte == '7') {
                    saved_row_ = cursor_row_;
                    saved_column_ = cursor_column_;
                } else if (byte == '8') {
                    cursor_row_ = saved_row_;
                    cursor_column_ = saved_column_;
                    clamp_cursor();
                } else if (byte != '=' && byte != '>') {
                    unknown_.push_back(std::string("ESC ") + byte);
                }
                continue;
            case State::escape_intermediate:
                // In "ESC ( B" the '(' led here and the 'B' ends the sequence without being shown.
                if (value < 0x20 || value > 0x2f) state_ = State::text;
                continue;
            case State::control_sequence:
                // Bytes in this range end the sequence; digits, ';' and markers such as '?' lie
                // below it and are collected.
                if (value >= 0x40 && value <= 0x7e) {
                    state_ = State::text;
                    control_sequence(byte);
                } else {
                    sequence_ += byte;
                }
                continue;
            case State::text_string:
                if (byte == '\a') state_ = State::text;
                if (byte == '\x1b') state_ = State::text_string_escape;
                continue;
            case State::text_string_escape:
                // Drops the byte after the ESC, which is the backslash when the string ends with
                // "ESC \".
                state_ = State::text;
                continue;
            case State::text:
                break;
        }
        switch (byte) {
            case '\x1b': state_ = State::escape; break;
            case '\r': cursor_column_ = 0; wrap_pending_ = false; break;
            case '\n': wrap_pending_ = false; line_feed(); break;
            case '\b':
                if (cursor_column_ > 0) --cursor_column_;
                wrap_pending_ = false;
                break;
            // Moves to the next multiple of 8 without writing blanks: column 3 goes to 8, and with
            // 80 columns, 75 stops at 79.
            case '\t': cursor_column_ = std::min((cursor_column_ / 8 + 1) * 8, columns_ - 1); break;
            case '\a': ++bells_; break;
            default:
                // Remaining control bytes and DEL show nothing; a byte from 0x80 up takes one cell
                // as '?'.
                if (value >= 0x20 && value != 0x7f) put(value < 0x80 ? byte : '?');
        }
    }
}
