// The word records of the built-in word table, as the assembler lays them
// down; the machine cells the C++ side touches are in machine_cells.h.
#pragma once

#include "machine_cells.h"
#include "modes.h"
#include "word_columns.h"

constexpr Cell kCellSize = sizeof(Cell);

// Lays down a built-in word's body from the write position just after its
// codeword and hands back the position just past what it wrote.
using BodyWriter = Cell (*)(Cell position);

// What follows a word's cell in a threaded body (words.def's operand column).
enum class Operand : signed char {
    None = OPERAND_NONE,
    Cell = OPERAND_CELL,
    Offset = OPERAND_OFFSET,
    String = OPERAND_STRING,
};

// A stack effect from the table; in and out are kVaries when it varies.
struct CellEffect {
    signed char in;
    signed char out;
    static constexpr signed char kVaries = EFFECT_VARIES_CELLS;
    bool known() const { return in != kVaries; }
};

struct WordRecord {
    Cell cfa;    // 0 until the build lays the word down; first, as the assembler reads it
    Cell flags;  // the header's flag bits (F_IMMED, ...)
    const char* name;
    const void* codeword;
    BodyWriter write_body;
    // The table's columns (words.def), as the assembler lays them down.
    Operand operand;
    signed char copyable;  // CODE_COPY or CODE_FIXED
    CellEffect dstack;
    CellEffect rstack;
};

extern "C" {
#define BUILTIN(name, label, flags, kind, operand, code, dstack, rstack) extern WordRecord record_##label;
#include "words.def"
#define MODE_BUILTIN(mode, name, label, flags, kind, operand, code, dstack, rstack) extern WordRecord record_##label;
#include "mode_words.def"
#undef MODE_BUILTIN
#undef BUILTIN

// The records in build order, ended by a null entry.
extern WordRecord* const builtin_records[];

// The mode words' records with the mode bit of each, ended by a null record.
struct ModeRecord {
    Cell mode;
    WordRecord* record;
};
extern const ModeRecord mode_records[];
}

// The records in the order the build lays their words down: the built-in
// words, then those of the modes switched on (dictionary.cpp; the
// standard mode's image keeps their code fields in this order).
template <typename Visit>
void each_built_record(Visit visit) {
    for (WordRecord* const* entry = builtin_records; *entry != nullptr; ++entry) visit(**entry);
    for (const ModeRecord* entry = mode_records; entry->record != nullptr; ++entry)
        if (mode_active(entry->mode)) visit(*entry->record);
}
