// The stack cache's cells and registers: a register for a new cell, the
// deepest cells spilled to memory when none is free, cells popped from
// memory when the code needs more than the cache holds, and the flush.
#include "emitter.h"

using Xbyak::Reg32;

int Emitter::allocate(bool byte_register) {
    const RegisterSet::Mask wanted = byte_register ? RegisterSet::kByte : RegisterSet::kAll;
    while (!registers_.any_free(wanted)) spill_deepest();
    return registers_.take(wanted);
}

void Emitter::registers_in_use(unsigned used) {
    registers_.in_use(used);
}

// The deepest cell goes to memory, right on top of the stack there.
void Emitter::spill_deepest() {
    if (cache_.empty()) throw Xbyak::Error(Xbyak::ERR_INTERNAL);  // no register left to free
    const Item deepest = cache_.front();
    if (deepest.constant) push(dword, deepest.value);
    else push(Reg32(deepest.reg));
    release(deepest);
    cache_.erase(cache_.begin());
}

void Emitter::release(const Item& item) {
    if (!item.constant) registers_.release(item.reg);
}

void Emitter::flush() {
    for (const Item& item : cache_) {
        if (item.constant) push(dword, item.value);
        else push(Reg32(item.reg));
        release(item);
    }
    cache_.clear();
}

// At least `cells` cells in the cache, the missing ones popped from memory.
void Emitter::fill(std::size_t cells) {
    while (cache_.size() < cells) {
        const int reg = allocate();
        pop(Reg32(reg));
        cache_.insert(cache_.begin(), Item{false, 0, reg});
    }
}

Emitter::Item Emitter::pop_item() {
    fill(1);
    const Item top = cache_.back();
    cache_.pop_back();
    return top;
}

void Emitter::drop_cells(std::size_t cells) {
    while (cells > 0 && !cache_.empty()) {
        release(cache_.back());
        cache_.pop_back();
        --cells;
    }
    if (cells > 0) lea(esp, ptr[esp + 4 * static_cast<int>(cells)]);
}

Emitter::CacheState Emitter::cache_state() const {
    return {cache_, registers_};
}

void Emitter::restore(const CacheState& state) {
    cache_ = state.cache;
    registers_ = state.registers;
}
