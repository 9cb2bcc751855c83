// The native mode's words: switching translation on, translating the
// definition just finished, and the questions SEE and .THREADED ask.
// Each takes the data-stack pointer and returns the new one.
#include <cstring>
#include <exception>
#include <unordered_map>

#include "code_emitter.h"
#include "header.h"
#include "image_cells.h"
#include "native_code.h"

namespace {

bool switched_on = false;
// The newest header when translation was switched on: the prelude's and
// the mode's own words are older.
Cell prelude_newest = 0;
// The header of the definition : or :NONAME opened last, until ; ends it.
Cell open_header = 0;
// Headers of definitions finished after that which stayed threaded, with
// the reason .THREADED gives.
std::unordered_map<Cell, const char*> stayed_threaded;


Cell newest_visible(std::string_view name) {
    Cell found = 0;
    visit_visible_headers(name, [&](Cell header, Cell) {
        found = header;
        return false;
    });
    return found;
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

// The prelude's CATCH, DSP@ 4+ >R ['] EXCEPTION-MARKER 4+ >R EXECUTE
// EXIT, and the address its frames' marker holds; false for any other.
bool is_prelude_catch(Cell cfa, Cell& marker) {
    const Cell expected[] = {record_DSPFETCH.cfa, record_INCR4.cfa, record_TOR.cfa,     record_BRACKET_TICK.cfa, 0,
                             record_INCR4.cfa,    record_TOR.cfa,   record_EXECUTE.cfa, record_EXIT.cfa};
    constexpr Cell kMarkerCell = 4;
    const Cell cells = sizeof expected / sizeof expected[0];
    if (cfa % 4 != 0 || cfa < data_area_start || cfa + 4 * (cells + 1) > data_area_end) return false;
    if (cell_at(cfa) != reinterpret_cast<Cell>(docol)) return false;
    for (Cell i = 0; i < cells; ++i)
        if (i != kMarkerCell && cell_at(cfa + 4 + 4 * i) != expected[i]) return false;
    marker = cell_at(cfa + 4 + 4 * kMarkerCell) + 4;
    return true;
}

// The prelude's CATCH, which the standard mode's library (read after
// translation is switched on) wraps in a CATCH of its own.
void find_catch() {
    catch_cfa = catch_marker = 0;
    const Cell found = newest_visible("CATCH");
    if (found != 0 && is_prelude_catch(header_code_field(found), catch_marker)) catch_cfa = header_code_field(found);
}

// Translates the definition; nullptr when it is native now, else why not.
const char* translate(Cell header) {
    const Cell cfa = header_code_field(header);
    const Cell body = cfa + 4;
    const Cell end = var_DP;
    if (end <= body || end % 4 != 0 || end > data_area_end) return "no threaded body";
    const WordTable words(cfa, prelude_newest);
    if (constant_layout(cfa, end)) return "the layout of a CONSTANT, which TO changes";
    const auto operations = read_body(words, body, end);
    if (!operations) return "a cell that is no word, or a branch out of its code";
    if (!return_stack_balanced(*operations)) return "return-stack use beyond its own cells";
    for (const Operation& operation : *operations)
        if (reads_return_address(words, operation.word)) return "calls a word that stayed threaded for its return stack";
    const auto block = emit_native_block(words, end, *operations, data_area_end);
    if (!block) return "no room for its code";
    commit_stack_points(end, block->points);
    cell_at(cfa) = block->entry;
    var_DP = block->end;
    return nullptr;
}

}  // namespace

// What native mode's lines set (the translator switched on, the newest
// word of the prelude and the mode's own, the words it treats itself), for
// a start from the standard mode's image.
void keep_translator_choices_in_image() {
    keep_in_image(&switched_on, sizeof switched_on);
    keep_in_image(&prelude_newest, sizeof prelude_newest);
    keep_in_image(&open_header, sizeof open_header);
    keep_in_image(&does_cfa, sizeof does_cfa);
    keep_in_image(&pick_cfa, sizeof pick_cfa);
    keep_in_image(&throw_cfa, sizeof throw_cfa);
    keep_in_image(&catch_cfa, sizeof catch_cfa);
    keep_in_image(&catch_marker, sizeof catch_marker);
}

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
    const Cell pick = newest_visible("PICK");
    pick_cfa = pick != 0 ? header_code_field(pick) : 0;
    const Cell throw_word = newest_visible("THROW");
    throw_cfa = throw_word != 0 ? header_code_field(throw_word) : 0;
    find_catch();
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
    const char* reason = nullptr;
    try {
        reason = translate(header);
    } catch (const std::exception&) {
        reason = "the translator failed";  // nothing was changed
    }
    if (reason != nullptr) stayed_threaded[header] = reason;
    return sp;
}

// (THREADED?) ( header -- c-addr u ) why its definition stayed threaded;
// u is 0 for any other word
Cell* native_stayed_threaded(Cell* sp) {
    const Cell header = sp[0];
    const auto found = stayed_threaded.find(header);
    const bool threaded = found != stayed_threaded.end() && plausible_header(header) &&
                          cell_at(header_code_field(header)) == reinterpret_cast<Cell>(docol);
    const char* reason = threaded ? found->second : "";
    sp -= 1;
    sp[1] = reinterpret_cast<Cell>(reason);
    sp[0] = static_cast<Cell>(std::strlen(reason));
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
