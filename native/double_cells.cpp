// The standard mode's double-cell primitives on the cache: D+ and D- as
// an add and an add with carry on the cells' registers, M* and UM* as one
// multiplication into EDX:EAX, /MOD (/) (MOD) as one division of it,
// (2@) and (2!) as two accesses, each with the primitive's result exactly
// (standard/words.S, primitives/arithmetic.S).
#include "emitter.h"

#include "header.h"

using Xbyak::Reg32;

namespace {

constexpr int kEax = 0;
constexpr int kEcx = 1;
constexpr int kEdx = 2;

// The multiplier and shift that divide by d (2 or more) toward zero as
// IDIV does: q = (high half of n * multiplier, plus n when the multiplier
// is negative) >> shift, plus 1 when n is negative (Hacker's Delight,
// 10-1).
struct Reciprocal {
    std::int32_t multiplier;
    int shift;
};

Reciprocal reciprocal(std::uint32_t d) {
    const std::uint32_t two31 = 0x80000000u;
    const std::uint32_t anc = two31 - 1 - two31 % d;
    std::uint32_t q1 = two31 / anc, r1 = two31 - q1 * anc;
    std::uint32_t q2 = two31 / d, r2 = two31 - q2 * d;
    int p = 31;
    std::uint32_t delta = 0;
    do {
        ++p;
        q1 *= 2;
        r1 *= 2;
        if (r1 >= anc) {
            ++q1;
            r1 -= anc;
        }
        q2 *= 2;
        r2 *= 2;
        if (r2 >= d) {
            ++q2;
            r2 -= d;
        }
        delta = d - r2;
    } while (q1 < delta || (q1 == delta && r1 == 0));
    return {static_cast<std::int32_t>(q2 + 1), p - 32};
}

}  // namespace

// The item's value into reg (nothing if it is there).
void Emitter::value_to(int reg, const Item& item) {
    if (item.constant) mov(Reg32(reg), item.value);
    else if (item.reg != reg) mov(Reg32(reg), Reg32(item.reg));
}

// n1 into EAX and n2 into ECX, in an order that overwrites neither first.
void Emitter::operands_to_eax_ecx(const Item& n1, const Item& n2) {
    const bool n1_in_ecx = !n1.constant && n1.reg == kEcx;
    const bool n2_in_eax = !n2.constant && n2.reg == kEax;
    if (n1_in_ecx && n2_in_eax) {
        xchg(eax, ecx);
    } else if (n1_in_ecx) {
        value_to(kEax, n1);
        value_to(kEcx, n2);
    } else {
        value_to(kEcx, n2);
        value_to(kEax, n1);
    }
}

bool Emitter::double_cell_primitive(const Word& word) {
    if (is(word, record_DPLUS) || is(word, record_DMINUS)) {
        // ( lo1 hi1 lo2 hi2 -- lo hi )
        fill(4);
        const Item hi2 = pop_item(), lo2 = pop_item(), hi1 = pop_item(), lo1 = pop_item();
        const Reg32 lo(owned_register(lo1));
        const Reg32 hi(owned_register(hi1));
        // Nothing between the two that changes the carry.
        const bool plus = is(word, record_DPLUS);
        if (lo2.constant) plus ? add(lo, lo2.value) : sub(lo, lo2.value);
        else plus ? add(lo, Reg32(lo2.reg)) : sub(lo, Reg32(lo2.reg));
        if (hi2.constant) plus ? adc(hi, hi2.value) : sbb(hi, hi2.value);
        else plus ? adc(hi, Reg32(hi2.reg)) : sbb(hi, Reg32(hi2.reg));
        release(lo2);
        release(hi2);
        push_register(lo.getIdx());
        push_register(hi.getIdx());
        return true;
    }
    if (is(word, record_MSTAR) || is(word, record_UMSTAR)) {
        // ( n1 n2 -- lo hi ): n1 to EAX, n2 to ECX, the product in EDX:EAX.
        // The other cells go to memory first, so that only these two hold
        // registers, as the copied primitive would have them on the stack.
        fill(2);
        const Item n2 = pop_item(), n1 = pop_item();
        flush();
        operands_to_eax_ecx(n1, n2);
        if (is(word, record_MSTAR)) imul(ecx);
        else mul(ecx);
        registers_in_use(RegisterSet::bit(kEax) | RegisterSet::bit(kEdx));
        push_register(kEax);
        push_register(kEdx);
        return true;
    }
    if (is(word, record_DIVMOD) || is(word, record_STD_SLASH) || is(word, record_STD_MOD)) {
        // ( n1 n2 -- rem quot ), ( -- quot ) or ( -- rem ): n1 to EAX, n2
        // to ECX, the division of EDX:EAX, as M* lays them down. A
        // division by zero or of the most negative number by -1 faults in
        // IDIV, its operands where the primitive leaves them.
        fill(2);
        const Item n2 = pop_item(), n1 = pop_item();
        flush();
        if (n2.constant && static_cast<std::int32_t>(n2.value) >= 2) {
            divide_by_constant(word, n1, n2.value);
            return true;
        }
        operands_to_eax_ecx(n1, n2);
        cdq();
        may_fault({Item{false, 0, kEax}, Item{false, 0, kEcx}}, [&] { idiv(ecx); });
        if (is(word, record_DIVMOD)) {
            registers_in_use(RegisterSet::bit(kEax) | RegisterSet::bit(kEdx));
            push_register(kEdx);
            push_register(kEax);
        } else {
            const int result = is(word, record_STD_SLASH) ? kEax : kEdx;
            registers_in_use(RegisterSet::bit(result));
            push_register(result);
        }
        return true;
    }
    if (is(word, record_STD_TWO_FETCH)) {
        // ( addr -- x1 x2 ) x2 at addr, x1 in the next cell
        const Item address = pop_item();
        const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
        const bool faults = address_may_fault(address) ||
                            (address.constant && address.value + 4 > data_area_end - 4);
        const int x1 = allocate();
        const auto second = [&] { mov(Reg32(x1), dword[at + 4]); };
        if (faults) may_fault({address}, second);
        else second();
        const bool reuse = !address.constant && !shared(address.reg);
        const int x2 = reuse ? address.reg : allocate();
        const auto first = [&] { mov(Reg32(x2), dword[at]); };
        if (faults) may_fault({address}, first);
        else first();
        if (!reuse) release(address);
        push_register(x1);
        push_register(x2);
        return true;
    }
    if (is(word, record_STD_TWO_STORE)) {
        // ( x1 x2 addr -- ) x2 at addr, x1 in the next cell
        fill(3);
        const Item address = pop_item(), x2 = pop_item(), x1 = pop_item();
        const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
        const bool faults = address_may_fault(address) ||
                            (address.constant && address.value + 4 > data_area_end - 4);
        const auto write = [&](const Item& value, int offset) {
            if (value.constant) mov(dword[at + offset], value.value);
            else mov(dword[at + offset], Reg32(value.reg));
        };
        if (faults) may_fault({x1, x2, address}, [&] { write(x2, 0); });
        else write(x2, 0);
        if (faults) may_fault({x1, x2, address}, [&] { write(x1, 4); });
        else write(x1, 4);
        release(address);
        release(x1);
        release(x2);
        return true;
    }
    return false;
}

// A division by a constant of 2 or more, which cannot fault: a
// multiplication by its reciprocal, n1 in ECX, the quotient in EDX and
// the remainder n1 - quotient * d in ECX.
void Emitter::divide_by_constant(const Word& word, const Item& n1, Cell d) {
    const Reciprocal r = reciprocal(d);
    value_to(kEcx, n1);
    mov(eax, static_cast<Cell>(r.multiplier));
    imul(ecx);
    if (r.multiplier < 0) add(edx, ecx);
    if (r.shift > 0) sar(edx, r.shift);
    mov(eax, ecx);
    shr(eax, 31);
    add(edx, eax);
    if (is(word, record_STD_SLASH)) {
        registers_in_use(RegisterSet::bit(kEdx));
        push_register(kEdx);
        return;
    }
    imul(eax, edx, static_cast<int>(d));
    sub(ecx, eax);
    if (is(word, record_DIVMOD)) {
        registers_in_use(RegisterSet::bit(kEcx) | RegisterSet::bit(kEdx));
        push_register(kEcx);
        push_register(kEdx);
    } else {
        registers_in_use(RegisterSet::bit(kEcx));
        push_register(kEcx);
    }
}
