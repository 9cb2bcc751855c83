// Classifying the words a threaded body calls.
#include "word_table.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "header.h"
#include "modes.h"
#include "next_code.h"
#include "threaded_body.h"

Cell does_cfa = 0;
Cell pick_cfa = 0;
Cell throw_cfa = 0;
Cell catch_cfa = 0;
Cell catch_marker = 0;

namespace {

constexpr std::size_t kLongestCopy = 64;
constexpr std::size_t kLongestHostCall = 128;
constexpr std::size_t kLongestProgramInline = 64;


bool is(Cell cfa, const WordRecord& record) { return runs_code_of(cfa, record); }

// The table's row of the primitive each code belongs to, for the built-in
// primitives of the machine and the modes. A routine that reads the CFA
// in EAX (DODOES, a mode's code for its constants) is no primitive's
// code, and copied in line it would read what EAX holds there.
const std::unordered_map<Cell, const WordRecord*>& primitive_rows() {
    static const std::unordered_map<Cell, const WordRecord*> rows = [] {
        std::unordered_map<Cell, const WordRecord*> all;
        for (WordRecord* const* record = builtin_records; *record != nullptr; ++record)
            if ((*record)->codeword != docol) all.emplace(address_of((*record)->codeword), *record);
        for (const ModeRecord* mode = mode_records; mode->record != nullptr; ++mode)
            if (mode->record->codeword != docol) all.emplace(address_of(mode->record->codeword), mode->record);
        return all;
    }();
    return rows;
}

// The return-stack effect of a copied primitive, from its row: the cells
// it reads there first and the cells it leaves more (or fewer). One whose
// effect varies (RSP@, RSP!, N>R, NR>) sees the return stack as memory.
void describe_return_stack(Word& word, const WordRecord& row) {
    if (!row.rstack.known()) {
        word.reads_ip = true;
        return;
    }
    word.return_needed = row.rstack.in;
    word.return_cells = row.rstack.out - row.rstack.in;
}

}  // namespace

// A word is a built-in word if it is that word, or a word whose codeword
// is that primitive's code (the standard mode's ROT runs -ROT's code, its
// 2>R that of (2>R)): the code is all a primitive does.
bool runs_code_of(Cell cfa, const WordRecord& record) {
    if (cfa == record.cfa) return true;
    if (record.codeword == docol || cfa < data_area_start || cfa > data_area_end - kCellSize) return false;
    return cell_at(cfa) == address_of(record.codeword);
}

const WordRecord* builtin_row(Cell cfa) {
    if (cfa < data_area_start || cfa > data_area_end - kCellSize) return nullptr;
    const auto& rows = primitive_rows();
    const auto found = rows.find(cell_at(cfa));
    return found != rows.end() ? found->second : nullptr;
}

// LIT x EXIT: the codeword, then three cells, and maybe cells after them
// that never run (the standard mode's VALUE keeps a tag there).
bool constant_layout(Cell cfa, Cell body_end) {
    const Cell lit = cfa + kCellSize;
    const Cell exit = constant_cell(cfa) + kCellSize;
    return body_end >= exit + kCellSize && is(cell_at(lit), record_LIT) && is(cell_at(exit), record_EXIT);
}

Cell native_block_body_end(Cell cfa) {
    const Cell code = cell_at(cfa);
    // These bounds come before the reads just below the code address: it must leave room for the
    // codeword, the mark and the end cell, so be at least cfa + 12, and not lie past the data
    // area.
    if (code % 4 != 0 || code < cfa + 4 + 4 * kNativeBlockCells || code > data_area_end) return 0;
    if (cell_at(code - 8) != kNativeMark) return 0;
    const Cell end = cell_at(code - 4);
    return end > cfa && end <= code - 8 ? end : 0;
}

WordTable::WordTable(Cell self, Cell prelude_newest) : self_(self), here_(var_DP), headers_(indexed_headers()) {
    prelude_end_ = prelude_newest != 0 ? header_code_field(prelude_newest) + 1 : 0;
}

const IndexedHeader* WordTable::find(Cell cfa) const {
    const auto found = std::lower_bound(headers_.begin(), headers_.end(), cfa,
                                        [](const IndexedHeader& entry, Cell wanted) { return entry.cfa < wanted; });
    return found != headers_.end() && found->cfa == cfa ? &*found : nullptr;
}

Cell WordTable::body_end(Cell cfa) const {
    const IndexedHeader* entry = find(cfa);
    if (entry == nullptr) throw std::out_of_range("not a word");
    // A translated word's threaded body ends where its code block starts,
    // any other at the next newer header, or HERE.
    const Cell threaded_end = native_block_body_end(cfa);
    if (threaded_end != 0) return threaded_end;
    return entry + 1 != headers_.data() + headers_.size() ? entry[1].header : here_;
}

std::size_t WordTable::copy_length(Cell cfa) {
    const auto* code = reinterpret_cast<const unsigned char*>(cell_at(cfa));
    // The SYSCALL words call their service through a register, so that
    // their code may be copied (primitives/host.S; tests/primitive_code.sh
    // checks it): SYSCALL2 and SYSCALL3 are longer than the rest, and so
    // are the standard mode's heap words, which call the host only when
    // their machine code cannot serve the block itself.
    const bool host_call = is(cfa, record_SYSCALL0) || is(cfa, record_SYSCALL1) || is(cfa, record_SYSCALL2) ||
                           is(cfa, record_SYSCALL3) || is(cfa, record_STD_ALLOCATE) || is(cfa, record_STD_FREE) ||
                           is(cfa, record_STD_RESIZE);
    const std::size_t longest = host_call ? kLongestHostCall : kLongestCopy;
    for (std::size_t i = 0; i + kNextLength <= longest; ++i)
        if (next_code_at(code + i)) return i;
    return 0;
}

bool WordTable::expandable(Cell cfa) const {
    const auto known_verdict = inline_verdicts_.find(cfa);
    if (known_verdict != inline_verdicts_.end()) return known_verdict->second;
    inline_verdicts_[cfa] = false;
    bool verdict = fit_for_inline(*this, cfa) || catch_around_catch(cfa);
    // A word of the program is expanded when all it comes to is small,
    // the words it expands in turn counted in: no chain of expansions
    // multiplies the code.
    std::size_t operations = 0;
    const auto body = verdict ? read_body(*this, cfa + 4, body_end(cfa)) : std::nullopt;
    if (body) {
        for (const Operation& operation : *body) {
            const auto size = inline_sizes_.find(operation.word.cfa);
            operations += operation.word.kind == WordKind::Inline && size != inline_sizes_.end() ? size->second : 1;
        }
        if (!from_prelude(cfa) && operations > kLongestProgramInline) verdict = false;
    }
    inline_sizes_[cfa] = operations;
    inline_verdicts_[cfa] = verdict;
    return verdict;
}

Word WordTable::classify(Cell cfa) const {
    Word word{WordKind::Threaded, cfa};
    const Cell codeword = cell_at(cfa);
    const WordRecord* const row = builtin_row(cfa);
    if (row != nullptr) word.operand = row->operand;
    if (cfa == self_) word.kind = WordKind::Self;
    else if (is(cfa, record_EXIT)) word.kind = WordKind::Exit;
    else if (is(cfa, record_LIT) || is(cfa, record_BRACKET_TICK)) word.kind = WordKind::Literal;
    else if (is(cfa, record_BRANCH)) word.kind = WordKind::Branch;
    else if (is(cfa, record_ZBRANCH)) word.kind = WordKind::ZeroBranch;
    else if (is(cfa, record_LITSTRING)) word.kind = WordKind::String;
    else if (is(cfa, record_LOCALS_ENTER)) word.kind = WordKind::LocalsOpen;
    else if (is(cfa, record_LOCAL_FETCH)) word.kind = WordKind::LocalFetch;
    else if (is(cfa, record_LOCAL_STORE)) word.kind = WordKind::LocalStore;
    else if (is(cfa, record_EXECUTE)) word.kind = WordKind::Execute;
    else if (is(cfa, record_PAREN_LOOP)) word.kind = WordKind::Loop;
    else if (is(cfa, record_PAREN_PLUSLOOP) || is(cfa, record_PAREN_PLUSLOOP_STD)) word.kind = WordKind::PlusLoop;
    else if (cfa == does_cfa) word.kind = WordKind::Does;
    else if (cfa == catch_cfa && catch_cfa != 0) word.kind = WordKind::Catch;
    else if (codeword == address_of(docol)) {
        if (constant_layout(cfa, body_end(cfa))) word.kind = WordKind::Constant;
        // The prelude's small words, and small threaded words finished
        // after it (the standard mode's library, read before translation
        // is switched on, or a program's word that stayed threaded).
        else if (expandable(cfa))
            word.kind = WordKind::Inline;
    } else if (codeword == address_of(dodoes)) {
        if (cell_at(cfa + 4) == 0) word.kind = WordKind::Created;
        else if (does_part_expandable(cfa)) word.kind = WordKind::DoesInline;
    } else if (native_block_body_end(cfa) != 0) {
        word.kind = expandable(cfa) ? WordKind::Inline : WordKind::Native;
    } else if (row != nullptr && row->copyable == CODE_COPY && in_machine_code(codeword) && copy_length(cfa) > 0) {
        // Copied: code the table says may be moved, which keeps IP and the
        // stacks in their registers throughout (the machine_code section).
        word.kind = WordKind::Copy;
        describe_return_stack(word, *row);
    }
    return word;
}

// The standard library's CATCH: a word named CATCH that runs the
// prelude's CATCH (WordKind::Catch, in line) once, with the cells it
// saves and brings back around it, and threaded calls (the library's
// (UNWIND-SOURCES) after a THROW) only of words that cannot read their
// return cell as an IP: primitives, and colon words whose return-stack
// use is their own.
bool WordTable::catch_around_catch(Cell cfa) const {
    const IndexedHeader* entry = find(cfa);
    if (catch_cfa == 0 || !mode_active(MODE_STANDARD) || entry == nullptr) return false;
    const std::string_view name = header_name(entry->header);
    if (name != "CATCH" && name != "catch") return false;
    const auto operations = read_body(*this, cfa + 4, body_end(cfa));
    if (!operations || !return_stack_balanced(*operations)) return false;
    int catches = 0;
    for (const Operation& operation : *operations) {
        const Word& word = operation.word;
        if (word.kind == WordKind::Catch) ++catches;
        if (word.kind != WordKind::Threaded || cell_at(word.cfa) != address_of(docol)) continue;
        const auto body = read_body(*this, word.cfa + 4, body_end(word.cfa));
        if (!body || !return_stack_balanced(*body)) return false;
    }
    return catches == 1;
}

Cell WordTable::word_around(Cell address) const {
    const auto after = std::lower_bound(headers_.begin(), headers_.end(), address,
                                        [](const IndexedHeader& entry, Cell wanted) { return entry.cfa < wanted; });
    if (after == headers_.begin()) return 0;
    const IndexedHeader& entry = *(after - 1);
    const Cell region_end = after != headers_.end() ? after->header : here_;
    return address < region_end ? entry.cfa : 0;
}

// The does-cell of a word made by a threaded defining word is the address
// of the cell after its DOES>; that of a translated one the does-cell its
// code block starts with (code_emitter.cpp): a cell pointing at the next,
// the DOES> part's code, then the block's mark and the body's end.
std::optional<Operations> WordTable::does_part(Cell cfa) const {
    if (cell_at(cfa) != address_of(dodoes)) return std::nullopt;
    const Cell does = cell_at(cfa + 4);
    if (does == 0 || does % 4 != 0 || does < data_area_start || does + 16 > data_area_end) return std::nullopt;
    const Cell defining = word_around(does);
    if (defining == 0 || does_cfa == 0) return std::nullopt;
    if (cell_at(does) == does + 4 && cell_at(does + 8) == kNativeMark) {
        const Cell body_end = cell_at(does + 12);
        if (native_block_body_end(defining) != body_end) return std::nullopt;
        auto operations = read_body(*this, defining + 4, body_end);
        if (!operations) return std::nullopt;
        for (std::size_t i = 0; i < operations->size(); ++i) {
            if ((*operations)[i].word.kind == WordKind::Does) {
                operations->erase(operations->begin(), operations->begin() + static_cast<long>(i) + 1);
                return operations;
            }
        }
        return std::nullopt;
    }
    if (does < defining + 8 || cell_at(does - 4) != does_cfa || native_block_body_end(defining) != 0)
        return std::nullopt;
    return read_body(*this, does, body_end(defining));
}

// Straight code, branches, calls of translated words and EXECUTE (a
// DEFER's @ EXECUTE), no return-stack use, at most kLongestProgramInline
// operations.
bool WordTable::does_part_expandable(Cell cfa) const {
    const auto operations = does_part(cfa);
    return operations && operations->size() <= kLongestProgramInline && expandable_operations(*operations, CallsInLine::All) &&
           return_stack_balanced(*operations);
}
