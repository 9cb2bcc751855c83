// The native mode's words: switching translation on, translating the
// definition just finished, and the questions SEE and .THREADED ask.
// Each takes the data-stack pointer and returns the new one.
#include <unordered_set>

#include "code_emitter.h"
#include "header.h"
#include "native_code.h"

namespace {

bool switched_on = false;
// The newest header when translation was switched on: the prelude's and
// the mode's own words are older.
Cell prelude_newest = 0;
// The header of the definition : or :NONAME opened last, until ; ends it.
Cell open_header = 0;
// Headers of definitions finished after that which stayed threaded.
std::unordered_set<Cell> stayed_threaded;

Cell& cell_at(Cell address) { return *reinterpret_cast<Cell*>(address); }

Cell newest_visible(std::string_view name) {
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header))
        if ((header_flags(header) & kHeaderHidden) == 0 && header_name(header) == name) return header;
    return 0;
}

// A threaded colon word that reads its return address as an IP (to take
// in-line cells, say) would read a return record instead: its callers stay
// threaded. The prelude's words are known not to, but DOES>, which the
// translator treats itself.
bool reads_return_address(const WordTable& words, const Word& word) {
    if (word.kind != WordKind::Threaded || words.from_prelude(word.cfa)) return false;
    if (cell_at(word.cfa) != reinterpret_cast<Cell>(docol)) return false;
    const auto body = read_body(words, word.cfa + 4, words.body_end(word.cfa));
    return !body || !return_stack_balanced(*body);
}

bool translate(Cell header) {
    const Cell cfa = header_code_field(header);
    const Cell body = cfa + 4;
    const Cell end = var_DP;
    if (end <= body || end % 4 != 0 || end > data_area_end) return false;
    const WordTable words(cfa, prelude_newest);
    const auto operations = read_body(words, body, end);
    if (!operations || !return_stack_balanced(*operations)) return false;
    for (const Operation& operation : *operations)
        if (reads_return_address(words, operation.word)) return false;
    const auto block = emit_native_block(words, end, *operations, data_area_end);
    if (!block) return false;
    cell_at(cfa) = block->entry;
    var_DP = block->end;
    return true;
}

}  // namespace

bool native_code_at(Cell pc) {
    if (!switched_on || pc < data_area_start || pc >= var_DP) return false;
    Cell newer = var_DP;
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header)) {
        if (pc >= header) {
            const Cell body_end = native_block_body_end(header_code_field(header));
            return body_end != 0 && pc >= body_end && pc < newer;
        }
        newer = header;
    }
    return false;
}

extern "C" {

Cell* native_switch_on(Cell* sp) {
    switched_on = true;
    prelude_newest = var_LATEST;
    const Cell does = newest_visible("DOES>");
    does_cfa = does != 0 ? header_code_field(does) : 0;
    return sp;
}

Cell* native_open_latest(Cell* sp) {
    open_header = var_LATEST;
    return sp;
}

Cell* native_finish_latest(Cell* sp) {
    const Cell header = var_LATEST;
    if (!switched_on || header != open_header || !plausible_header(header)) return sp;
    open_header = 0;
    if (cell_at(header_code_field(header)) != reinterpret_cast<Cell>(docol)) return sp;
    if (!translate(header)) stayed_threaded.insert(header);
    return sp;
}

// (THREADED?) ( header -- flag )
Cell* native_stayed_threaded(Cell* sp) {
    const Cell header = sp[0];
    const bool threaded = stayed_threaded.count(header) != 0 && plausible_header(header) &&
                          cell_at(header_code_field(header)) == reinterpret_cast<Cell>(docol);
    sp[0] = threaded ? ~Cell{0} : 0;
    return sp;
}

// (NATIVE-END) ( cfa -- end | 0 )
Cell* native_body_end(Cell* sp) {
    const Cell cfa = sp[0];
    const bool plausible = cfa % 4 == 0 && cfa >= data_area_start && cfa + 4 <= data_area_end;
    sp[0] = plausible ? native_block_body_end(cfa) : 0;
    return sp;
}
}
