// The code block of a translated word: the does-cell, the mark and the
// end of the threaded body that SEE reads, the way in, the word's parts
// (the guarded copy and the DOES> part among them) one after the other.
#include "code_emitter.h"

#include <cstring>
#include <utility>

#include "emitter.h"

NativeBlock Emitter::word(Cell body_end, const Operations& operations) {
    std::size_t does_at = operations.size();
    for (std::size_t i = 0; i < operations.size(); ++i)
        if (operations[i].word.kind == WordKind::Does) does_at = i;
    if (does_at < operations.size()) {
        // The does-cell's target: a cell holding the address of a codeword
        // cell that points at the DOES> part's code.
        does_ip_ = here();
        dd(does_ip_ + 4);
        dd(0);
    }
    dd(kNativeMark);
    dd(body_end);
    // The codeword's way in takes the top cell to EAX. Native callers
    // come in with a CALL (the native way in, calls.cpp), the cell already
    // there: the return address it pushed is the return record. With every
    // cell in memory (cells_in_memory_) the cache starts empty.
    const Cell entry = here();
    lay_down_entry();
    way_point(cells_in_memory_ ? Way::Flushed : Way::TopInEax);
    const std::size_t first_end = does_at < operations.size() ? does_at + 1 : operations.size();
    // The guard's shortcut tests the top cell in EAX.
    std::optional<RecursionGuard> found = cells_in_memory_ ? std::nullopt : find_guard(operations, first_end);
    RecursionGuard* const guard = found ? &*found : nullptr;
    locals_at_entry_ = opens_locals_first(operations, does_at) ? static_cast<int>(operations[0].value) : -1;
    if (locals_at_entry_ >= 0) {
        const auto depths = return_stack_depths(operations);
        if (depths)
            for (std::size_t i = 1; i < operations.size(); ++i) locals_depth_[operations[i].at] = (*depths)[i];
    }
    if (guard != nullptr) guard->copy = does_at == operations.size();
    else push_frame();
    whole_part(operations, 0, first_end, false, guard);
    if (guard != nullptr && guard->copy) {
        // The copy for RECURSE past the guard: its callers are the calls of
        // the copies, native ones, so its exit returns to them without a test.
        L(guard->entry);
        pop(esi);
        way_point(Way::TopInEax);
        push_frame();
        whole_part(operations, guard->frame_before, first_end, true, guard);
    }
    if (does_at < operations.size()) {
        align(4);
        const Cell does_code = here();
        std::memcpy(reinterpret_cast<void*>(does_ip_ + 4), &does_code, sizeof does_code);
        whole_part(operations, does_at + 1, operations.size(), false, guard);
    }
    if (hasUndefinedLabel()) throw Xbyak::Error(Xbyak::ERR_LABEL_IS_NOT_FOUND);
    return {entry, (here() + 3) & ~Cell{3}, std::move(points_)};
}

// The word opens its locals frame first thing and nowhere else, and has
// no DOES> part: every way to its exit has that frame on top.
bool Emitter::opens_locals_first(const Operations& operations, std::size_t does_at) const {
    if (!cells_in_memory_ || does_at != operations.size() || operations.empty() ||
        operations[0].word.kind != WordKind::LocalsOpen)
        return false;
    for (std::size_t i = 1; i < operations.size(); ++i)
        if (operations[i].word.kind == WordKind::LocalsOpen) return false;
    return true;
}

std::optional<NativeBlock> emit_native_block(const WordTable& words, Cell body_end, const Operations& operations,
                                             Cell limit) {
    if (body_end >= limit) return std::nullopt;
    // With every cell in memory, a translation that finds a way into a
    // branch target bringing fewer cells than the target keeps is made
    // again with a lower limit for it; each round lowers one, and after
    // a few no target keeps any cell, which needs no further round.
    constexpr int kRounds = 8;
    Emitter::PinLimits limits;
    for (int round = 0;; ++round) {
        try {
            Emitter emitter(words, body_end, limit - body_end, limits);
            NativeBlock block = emitter.word(body_end, operations);
            if (!limits.changed) return block;
        } catch (const Xbyak::Error&) {
            return std::nullopt;
        }
        limits.changed = false;
        if (round + 1 == kRounds) limits.none = true;
    }
}
