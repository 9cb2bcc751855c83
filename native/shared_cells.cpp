// Copies of cells that share the register of the cell they copy (DUP,
// OVER, 2DUP, a known u PICK): a cell gets a register of its own only
// when it is to change, which saves the moves of copies never changed.
#include "emitter.h"

using Xbyak::Reg32;

int Emitter::owned_register(Item item) {
    if (!item.constant && !shared(item.reg)) return item.reg;
    const int reg = allocate();
    if (item.constant) {
        mov(Reg32(reg), item.value);
    } else {
        mov(Reg32(reg), Reg32(item.reg));
        release(item);
    }
    return reg;
}

void Emitter::copy_cell(std::size_t depth) {
    fill(depth);
    const Item source = cache_[cache_.size() - depth];
    if (!source.constant) share(source.reg);
    cache_.push_back(source);
}

bool Emitter::pick_from_cache() {
    constexpr Cell kDeepest = 3;
    if (cache_.empty() || !cache_.back().constant || cache_.back().value > kDeepest) return false;
    const std::size_t depth = cache_.back().value + 1;
    cache_.pop_back();
    copy_cell(depth);
    return true;
}
