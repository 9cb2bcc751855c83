// The stack cache's registers: which are free, how many cells beyond the
// first share each one (DUP, OVER, I), the one an index loop holds, which
// no cell owns while the loop runs, and the ones a loop's body finds I and
// J in. Registers are xbyak's indexes.
#pragma once

#include <bit>
#include <cstring>

class RegisterSet {
public:
    using Mask = unsigned;
    // EAX, ECX, EDX, EBX and EDI; ESP, EBP and ESI are the machine's.
    static constexpr Mask kAll = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 7);
    // Those with a byte form (AL, CL, DL, BL), for SETcc and C!.
    static constexpr Mask kByte = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3);
    static constexpr int kCount = std::popcount(kAll);
    static constexpr int kLoopRegister = 7;  // EDI
    static constexpr Mask bit(int reg) { return 1u << reg; }
    static bool has_byte_form(int reg) { return (kByte & bit(reg)) != 0; }

    // Whether one of `among` (not the held one) is free; take() then takes
    // the lowest of them.
    bool any_free(Mask among = kAll) const { return (free_ & among & kAll & ~held_) != 0; }
    int take(Mask among = kAll) {
        const int reg = std::countr_zero(free_ & among & kAll & ~held_);
        free_ &= ~bit(reg);
        return reg;
    }
    // That register, free or not (the loop register, which a loop claims).
    void take_register(int reg) { free_ &= ~bit(reg); }
    bool is_free(int reg) const { return (free_ & bit(reg)) != 0; }
    // Free again, shared or not: a scratch register, or registers a loop
    // claimed for its run.
    void give_back(Mask registers) { free_ |= registers & kAll; }

    // A cell in the register goes: one sharer fewer, or the register is
    // free. The held register stays taken.
    void release(int reg) {
        if ((held_ & bit(reg)) != 0) return;
        if (extra_uses_[reg] != 0) --extra_uses_[reg];
        else free_ |= bit(reg);
    }
    // A register that more than one cell holds, or that a loop holds, is
    // copied before a cell in it changes.
    bool shared(int reg) const { return extra_uses_[reg] != 0 || (held_ & bit(reg)) != 0; }
    void share(int reg) { ++extra_uses_[reg]; }
    // Exactly `used` taken, each by one cell (the held one stays so).
    void in_use(Mask used) {
        free_ = kAll & ~used & ~held_;
        std::memset(extra_uses_, 0, sizeof extra_uses_);
    }

    // An index loop's register: held while the loop runs, then free, with
    // no cell in it (the loop's head keeps its cells in others).
    void hold(int reg) {
        take_register(reg);
        held_ = bit(reg);
    }
    bool holding() const { return held_ != 0; }
    void let_go(int reg) {
        held_ = 0;
        extra_uses_[reg] = 0;
        free_ |= bit(reg);
    }

    // While a register loop's or an index loop's body is laid down: the
    // register that holds I (`depth` 0) or J (1), which the cells I and J
    // share (any change of such a cell copies), or -1 where the index is
    // in its return-stack cell. The loop that set one clears it.
    void index_in(int depth, int reg) { index_[depth] = reg; }
    int index_register(int depth) const { return index_[depth]; }

private:
    Mask free_ = kAll;
    int index_[2] = {-1, -1};
    Mask held_ = 0;
    unsigned char extra_uses_[8] = {};  // cells in a register beyond the first
};
