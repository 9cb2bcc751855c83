// What the translator knows about the words a threaded body calls: which
// are copied in line, pushed, called directly or through threaded code.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "header_index.h"
#include "word_record.h"

struct Operation;

enum class WordKind {
    Exit,
    Literal,      // LIT and ['], with the value in the next cell
    Branch,
    ZeroBranch,
    String,       // LITSTRING, its length and bytes
    Execute,
    Loop,
    PlusLoop,     // (+LOOP) and the standard mode's (+LOOP-STD)
    Does,         // the prelude's DOES>
    Self,         // the definition being translated (RECURSE)
    Copy,         // a primitive whose code is copied in line
    Constant,     // a CONSTANT or VALUE: pushes its cell's current contents
    Created,      // a CREATE or VARIABLE word without a DOES> part
    Inline,       // a small prelude colon word or translated word, expanded in line
    DoesInline,   // a word of a defining word whose small DOES> part is expanded in line
    Native,       // a translated word, called directly (a small one is Inline)
    LocalsOpen,   // the standard mode's (LOCALS), its count of locals in the next cell
    LocalFetch,   // (L@) and (L!), the local's number in the next cell
    LocalStore,
    Catch,        // the prelude's CATCH (catch_cfa), its frame built in line
    Threaded,     // anything else, called through threaded code
};

// The kinds whose next cell is a branch offset: the operation has a
// destination in the same body.
inline bool has_destination(WordKind kind) {
    return kind == WordKind::Branch || kind == WordKind::ZeroBranch || kind == WordKind::Loop ||
           kind == WordKind::PlusLoop;
}

// The kinds whose operations take the operand after their word's cell.
inline bool reads_operand(WordKind kind) {
    return kind == WordKind::Literal || kind == WordKind::String || has_destination(kind) ||
           kind == WordKind::LocalsOpen || kind == WordKind::LocalFetch || kind == WordKind::LocalStore;
}

struct Word {
    WordKind kind;
    Cell cfa;
    Operand operand = Operand::None;  // what follows the cell (words.def)
    int return_cells = 0;     // return-stack cells a Copy pushes (negative: pops)
    int return_needed = 0;    // return-stack cells it reads first
    bool reads_ip = false;    // RSP@ and RSP!, which see the return stack as addresses
};

// The word table's row (machine/words.def, mode_words.def) of the
// built-in primitive whose code the word with that CFA runs, or null.
const WordRecord* builtin_row(Cell cfa);

// The word with that CFA runs the built-in word's code: it is the word,
// or another name for its primitive.
bool runs_code_of(Cell cfa, const WordRecord& record);

// The native code block of a translated word lies right after its
// threaded body: two cells, the mark and the body's end, then the code,
// which the codeword points at.
constexpr Cell kNativeMark = 0x4E415456;  // "VTAN"
constexpr Cell kNativeBlockCells = 2;

// True if the colon body from cfa + 4 to body_end starts LIT x EXIT, the
// layout of CONSTANT and VALUE, whose x TO changes.
bool constant_layout(Cell cfa, Cell body_end);
// The cell x of that layout, the constant's value.
constexpr Cell constant_cell(Cell cfa) { return cfa + 2 * kCellSize; }

// The end of a translated word's threaded form, or 0 for any other word.
Cell native_block_body_end(Cell cfa);

class WordTable {
public:
    // Brings the header index up to date; self is the CFA being translated.
    WordTable(Cell self, Cell prelude_newest);

    bool known(Cell cfa) const { return find(cfa) != nullptr; }
    // The end of the body of a known word: the next newer header, or HERE.
    Cell body_end(Cell cfa) const;
    bool from_prelude(Cell cfa) const { return cfa < prelude_end_; }
    Word classify(Cell cfa) const;
    // The bytes of a Copy word's code before its NEXT.
    static std::size_t copy_length(Cell cfa);
    // The operations of the DOES> part a word made by a defining word
    // runs, read back from the defining word's threaded body, whether that
    // word is threaded or translated; nothing for any other word.
    std::optional<std::vector<Operation>> does_part(Cell cfa) const;

private:
    Cell self_;
    Cell prelude_end_;
    Cell here_;  // where the newest word's body ends
    const std::vector<IndexedHeader>& headers_;  // by CFA, ascending
    const IndexedHeader* find(Cell cfa) const;
    // Prelude colon words judged for expansion; false while one is being
    // judged, so that a word that calls itself is never expanded.
    mutable std::unordered_map<Cell, bool> inline_verdicts_;
    mutable std::unordered_map<Cell, std::size_t> inline_sizes_;  // operations, expansions counted in
    bool expandable(Cell cfa) const;
    // The CFA of the word whose body or code block holds address, or 0.
    Cell word_around(Cell address) const;
    bool does_part_expandable(Cell cfa) const;
    bool catch_around_catch(Cell cfa) const;
};

// Set when the mode is switched on: the prelude's DOES>, PICK and THROW.
extern Cell does_cfa;
extern Cell pick_cfa;
extern Cell throw_cfa;
// The prelude's CATCH and the address its frames' marker holds (the body
// of EXCEPTION-MARKER); 0 where there is none.
extern Cell catch_cfa;
extern Cell catch_marker;
