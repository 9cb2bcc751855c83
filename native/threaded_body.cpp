// Reading a threaded body back and checking its return-stack use.
#include "threaded_body.h"

#include <unordered_map>

namespace {

constexpr std::size_t kLongestInline = 16;


// Every destination is an operation on the same side of DOES>.
bool destinations_sound(const Operations& operations) {
    std::unordered_map<Cell, int> part_of;
    int part = 0;
    for (const Operation& operation : operations) {
        part_of.emplace(operation.at, part);
        if (operation.word.kind == WordKind::Does) ++part;
    }
    if (part > 1) return false;
    part = 0;
    for (const Operation& operation : operations) {
        if (has_destination(operation.word.kind)) {
            const auto found = part_of.find(operation.target);
            if (found == part_of.end() || found->second != part) return false;
        }
        if (operation.word.kind == WordKind::Does) ++part;
    }
    return true;
}

}  // namespace

std::optional<Operations> read_body(const WordTable& words, Cell body, Cell end) {
    Operations operations;
    Cell at = body;
    while (at < end) {
        const Cell cfa = cell_at(at);
        if (!words.known(cfa)) return std::nullopt;
        Operation operation{words.classify(cfa), at};
        at += 4;
        // The operand after the word's cell, as the word table gives it; a
        // word whose operand no operation kind reads keeps the body
        // threaded.
        const Operand operand = operation.word.operand;
        if (operand != Operand::None) {
            if (!reads_operand(operation.word.kind) || at + 4 > end) return std::nullopt;
            operation.value = cell_at(at);
            operation.target = at + operation.value;
            at += 4;
        }
        if (operand == Operand::String) {
            operation.length = operation.value;
            operation.value = at;
            if (operation.length > end - at) return std::nullopt;
            at = (at + operation.length + 3) & ~Cell{3};
        }
        operations.push_back(operation);
    }
    if (at != end || operations.empty() || operations.back().word.kind != WordKind::Exit) return std::nullopt;
    if (!destinations_sound(operations)) return std::nullopt;
    return operations;
}

std::optional<std::vector<int>> return_stack_depths(const Operations& operations) {
    std::unordered_map<Cell, std::size_t> index_of;
    for (std::size_t i = 0; i < operations.size(); ++i) index_of.emplace(operations[i].at, i);
    std::vector<int> depth(operations.size(), -1);
    std::vector<std::size_t> pending;
    auto reach = [&](std::size_t index, int cells) {
        if (index >= operations.size() || cells < 0) return false;
        if (depth[index] == -1) {
            depth[index] = cells;
            pending.push_back(index);
            return true;
        }
        return depth[index] == cells;
    };
    if (!reach(0, 0)) return std::nullopt;
    for (std::size_t i = 0; i < operations.size(); ++i)
        if (operations[i].word.kind == WordKind::Does && !reach(i + 1, 0)) return std::nullopt;
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        const Operation& operation = operations[i];
        const int cells = depth[i];
        const auto target = [&] { return index_of.at(operation.target); };
        bool sound = true;
        switch (operation.word.kind) {
            case WordKind::Exit:
            case WordKind::Does:
                sound = cells == 0;
                break;
            case WordKind::Branch:
                sound = reach(target(), cells);
                break;
            case WordKind::ZeroBranch:
                sound = reach(target(), cells) && reach(i + 1, cells);
                break;
            case WordKind::Loop:
            case WordKind::PlusLoop:
                sound = cells >= 2 && reach(target(), cells) && reach(i + 1, cells - 2);
                break;
            default:
                sound = !operation.word.reads_ip && cells >= operation.word.return_needed &&
                        reach(i + 1, cells + operation.word.return_cells);
                break;
        }
        if (!sound) return std::nullopt;
    }
    return depth;
}

bool return_stack_balanced(const Operations& operations) { return return_stack_depths(operations).has_value(); }

bool fit_for_inline(const WordTable& words, Cell cfa) {
    const auto operations = read_body(words, cfa + 4, words.body_end(cfa));
    // A program's word is judged by its size with its expansions (WordTable).
    if (!operations || (words.from_prelude(cfa) && operations->size() > kLongestInline)) return false;
    // Its loops and return-stack cells are its own, as the proof shows:
    // in line they lie on the caller's return stack without its return
    // cell, and nothing in the word can tell.
    // A program's word may EXECUTE (a dispatcher's table of xts): the
    // executed word's return cell is its own record either way, and in
    // line the jump through the codeword is the caller's, which the
    // processor foresees better from the caller's own path to it.
    const CallsInLine calls = words.from_prelude(cfa) ? CallsInLine::None : CallsInLine::Execute;
    return expandable_operations(*operations, calls) && return_stack_balanced(*operations);
}

bool expandable_operations(const Operations& operations, CallsInLine calls) {
    for (const Operation& operation : operations) {
        const Word& word = operation.word;
        switch (word.kind) {
            case WordKind::Exit:
            case WordKind::Literal:
            case WordKind::Branch:
            case WordKind::ZeroBranch:
            case WordKind::Constant:
            case WordKind::Created:
            case WordKind::Inline:
            case WordKind::Loop:
            case WordKind::PlusLoop:
            case WordKind::Catch:
                break;
            case WordKind::Execute:
                if (calls == CallsInLine::None) return false;
                break;
            case WordKind::Native:
                if (calls != CallsInLine::All) return false;
                break;
            case WordKind::Copy:
                if (word.reads_ip) return false;
                break;
            // THROW is a test in line (Emitter::throw_unless_zero), which
            // unwinds to the CATCH frame wherever it runs: the library's
            // HOLD (so # and #S) may be expanded with it.
            case WordKind::Threaded:
                if (word.cfa != throw_cfa || throw_cfa == 0) return false;
                break;
            default:
                return false;
        }
    }
    return true;
}
