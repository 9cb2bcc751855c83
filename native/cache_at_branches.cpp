// The cache at branches: the cells a jump brings to its target in
// registers, fixed by the first jump there (or, at a loop's head, by the
// code that first falls into it), and the moves of the later ones.
#include "emitter.h"

#include <algorithm>

using Xbyak::Reg32;

void Emitter::zero_branch(Target& target) {
    const Item flag = pop_item();
    if (flag.constant) {
        if (flag.value != 0) return;
        to_target(target);
        jmp(target.label, T_NEAR);
        after_jump();
        return;
    }
    test(Reg32(flag.reg), Reg32(flag.reg));
    release(flag);
    to_target(target);  // moves, pushes and pops only: the flags survive
    jz(target.label, T_NEAR);
}

void Emitter::qdup_zero_branch(Target& target) {
    const Item top = pop_item();
    if (top.constant) {
        // a known cell: no copy and no jump, or the jump with the 0
        cache_.push_back(top);
        if (top.value == 0) zero_branch(target);
        return;
    }
    Label goes_on;
    test(Reg32(top.reg), Reg32(top.reg));
    jnz(goes_on, T_NEAR);
    // The way to the target, without the cell; the way on keeps the cache.
    const CacheState way_on = cache_state();
    release(top);
    to_target(target);
    jmp(target.label, T_NEAR);
    restore(way_on);
    L(goes_on);
    cache_.push_back(top);
}

void Emitter::after_jump() {
    cache_.clear();
    registers_in_use(0);
    unreachable_ = true;
}

void Emitter::pin_cache(std::size_t cells_at_most) {
    while (cache_.size() > cells_at_most) spill_deepest();
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const Item item = cache_[i];
        if (!item.constant && !shared(item.reg)) continue;
        const std::size_t cells = cache_.size();
        const int reg = owned_register(item);
        if (cache_.size() != cells) throw Xbyak::Error(Xbyak::ERR_INTERNAL);  // it spilled: never with 5 registers
        cache_[i] = Item{false, 0, reg};
    }
}

std::size_t Emitter::pin_limit(const Target& target, std::size_t cells) const {
    if (!cells_in_memory_) return cells;
    if (limits_.none) return 0;
    const auto found = limits_.at.find(target.at);
    return found == limits_.at.end() ? cells : std::min(cells, found->second);
}

void Emitter::note_fewer_cells(const Target& target) {
    if (!cells_in_memory_ || cache_.size() >= target.cache.size()) return;
    const auto found = limits_.at.find(target.at);
    if (found == limits_.at.end() || found->second > cache_.size()) limits_.at[target.at] = cache_.size();
    limits_.changed = true;
}

void Emitter::to_target(Target& target) {
    if (target.known) {
        note_fewer_cells(target);
        reshape_cache(target.cache);
        return;
    }
    pin_cache(pin_limit(target, 4));
    target.known = true;
    target.cache = cache_;
}

void Emitter::at_target(Target& target, std::size_t reach) {
    if (!target.known) {
        if (unreachable_) {
            cache_.clear();
            registers_in_use(0);
        }
        // A loop's head: the cells in registers from one turn to the next,
        // two for +LOOP, whose step and test use registers of their own.
        constexpr std::size_t kLoopHeadCells = 3;
        constexpr std::size_t kPlusLoopHeadCells = 2;
        const std::size_t kept = target.plus_loop_head ? kPlusLoopHeadCells : kLoopHeadCells;
        // With every cell in memory, the reach counts only cells the body
        // reads first thing (reach_before_effects), and no more than every
        // way back brings (pin_limit).
        fill(std::min(reach, pin_limit(target, kept)));
        pin_cache(pin_limit(target, kept));
        target.known = true;
        target.cache = cache_;
    } else if (unreachable_) {
        cache_ = target.cache;
        unsigned used = 0;
        for (const Item& item : cache_) used |= 1u << item.reg;
        registers_in_use(used);
    } else {
        note_fewer_cells(target);
        reshape_cache(target.cache);
    }
    unreachable_ = false;
}
