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

}  // namespace

// The item's value into reg (nothing if it is there).
void Emitter::value_to(int reg, const Item& item) {
    if (item.constant) mov(Reg32(reg), item.value);
    else if (item.reg != reg) mov(Reg32(reg), Reg32(item.reg));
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
