// Body writers: the threaded bodies of the five built-in colon words.
// Each CFA is read from cell 0 of a record that the build has already
// turned into a header, so a body names only words built before it.
#include "quit_body.h"
#include "word_record.h"

namespace {

class BodyBuilder {
public:
    explicit BodyBuilder(Cell position) : next_(reinterpret_cast<Cell*>(position)) {}

    BodyBuilder& word(const WordRecord& record) { return value(record.flags_or_cfa); }

    BodyBuilder& value(Cell cell) {
        *next_++ = cell;
        return *this;
    }

    Cell end() const { return reinterpret_cast<Cell>(next_); }

private:
    Cell* next_;
};

Cell address_of(const void* routine) { return reinterpret_cast<Cell>(routine); }

}  // namespace

extern "C" {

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
        .word(record_EXIT)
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
        .word(record_EXIT)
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
