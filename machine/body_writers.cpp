// Body writers: the threaded bodies of the five built-in colon words.
// Each CFA is read from cell 0 of a record that the build has already
// turned into a header, so a body names words built before it; a word of
// a mode, built after every built-in word, is named by a late cell, which
// fill_late_cells sets once the modes' words are built. A writer chooses
// the body of the modes switched on: native mode's : and ; end with the
// translator's (OPENED) and (FINISHED) in place of their EXIT.
#include <array>
#include <cstddef>

#include "modes.h"
#include "quit_body.h"
#include "word_record.h"

namespace {

struct LateCell {
    Cell* cell;
    const WordRecord* record;
};
std::array<LateCell, 2> late_cells;
std::size_t late_count = 0;

class BodyBuilder {
public:
    explicit BodyBuilder(Cell position) : next_(reinterpret_cast<Cell*>(position)) {}

    BodyBuilder& word(const WordRecord& record) { return value(record.cfa); }

    // The word of mode when that mode is on, else the built-in word.
    BodyBuilder& word_or_late(const WordRecord& builtin, std::uint32_t mode, const WordRecord& of_mode) {
        return mode_active(mode) ? late_word(of_mode) : word(builtin);
    }

    BodyBuilder& late_word(const WordRecord& record) {
        late_cells.at(late_count++) = {next_, &record};
        return value(0);
    }

    BodyBuilder& value(Cell cell) {
        *next_++ = cell;
        return *this;
    }

    Cell end() const { return reinterpret_cast<Cell>(next_); }

private:
    Cell* next_;
};


}  // namespace

extern "C" {

// After the last word is built: each late cell gets its word's CFA.
void fill_late_cells() {
    for (std::size_t i = 0; i < late_count; ++i) *late_cells[i].cell = late_cells[i].record->cfa;
}

Cell write_empty_body(Cell position) { return position; }

// >DFA ( header -- dfa )
Cell write_body_TDFA(Cell position) {
    return BodyBuilder(position).word(record_TCFA).word(record_INCR4).word(record_EXIT).end();
}

// HIDE ( "name" -- )
Cell write_body_HIDE(Cell position) {
    return BodyBuilder(position)
        .word(record_WORD)
        .word(record_FIND)
        .word(record_HIDDEN)
        .word(record_EXIT)
        .end();
}

// : ( "name" -- )
Cell write_body_COLON(Cell position) {
    return BodyBuilder(position)
        .word(record_WORD)
        .word(record_HEADER_COMMA)
        .word(record_LIT)
        .value(address_of(docol))
        .word(record_COMMA)
        .word(record_LATEST)
        .word(record_FETCH)
        .word(record_HIDDEN)
        .word(record_RBRAC)
        .word_or_late(record_EXIT, MODE_NATIVE, record_NATIVE_OPENED)
        .end();
}

// ; ( -- ) immediate
Cell write_body_SEMICOLON(Cell position) {
    return BodyBuilder(position)
        .word(record_LIT)
        .word(record_EXIT)
        .word(record_COMMA)
        .word(record_LATEST)
        .word(record_FETCH)
        .word(record_HIDDEN)
        .word(record_LBRAC)
        .word_or_late(record_EXIT, MODE_NATIVE, record_NATIVE_FINISHED)
        .end();
}

// QUIT ( -- ) empties the return stack and interprets for ever.
Cell write_body_QUIT(Cell position) {
    BodyBuilder body(position);
#define QUIT_WORD(label) body.word(record_##label);
#define QUIT_LOOP_WORD(label) QUIT_WORD(label)
#define QUIT_BRANCH_BACK body.value(kQuitBranchBack);
#include "quit_body.def"
#undef QUIT_WORD
#undef QUIT_LOOP_WORD
#undef QUIT_BRANCH_BACK
    return body.end();
}

}  // extern "C"
