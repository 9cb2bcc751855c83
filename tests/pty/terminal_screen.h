// A small model of an xterm screen: enough of the control sequences that
// readline sends for an xterm to know what each row shows and where the
// cursor is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TerminalScreen {
public:
    TerminalScreen(int rows, int columns);

    void feed(std::string_view bytes);

    // A row's text without its trailing blanks.
    std::string row(int index) const;
    std::string cursor_row_text() const { return row(cursor_row_); }
    int cursor_row() const { return cursor_row_; }
    int cursor_column() const { return cursor_column_; }
    int rows() const { return rows_; }
    int bells() const { return bells_; }

    // Every row, numbered, with the cursor marked: for failure reports.
    std::string dump() const;
    // Control sequences the model does not know, in the order they came.
    const std::vector<std::string>& unknown_sequences() const { return unknown_; }

private:
    enum class State { text, escape, escape_intermediate, control_sequence, text_string, text_string_escape };

    void put(char shown);
    void line_feed();
    void reverse_line_feed();
    void control_sequence(char final_byte);
    int parameter(std::size_t index, int fallback) const;
    void clamp_cursor();
    void erase_in_row(int row, int from, int to);

    int rows_;
    int columns_;
    std::vector<std::string> cells_;
    int cursor_row_ = 0;
    int cursor_column_ = 0;
    int saved_row_ = 0;
    int saved_column_ = 0;
    bool wrap_pending_ = false;  // the last column was just written (xterm's xenl)
    bool insert_mode_ = false;
    int bells_ = 0;
    State state_ = State::text;
    std::string sequence_;
    std::vector<std::string> unknown_;
};
