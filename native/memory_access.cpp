// Fetches and stores on the cache, with the addresses and values as
// immediate operands where they are known; those that may fault are laid
// down with their operands (fault_points.cpp), so that a fault leaves the
// default mode's stack.
#include "emitter.h"

#include "header.h"

using Xbyak::Reg32;
using Xbyak::Reg8;

// An address the access may fault at: any but a known one in the data
// area (a VARIABLE's, a CREATE word's), which is always there.
bool Emitter::address_may_fault(const Item& address) const {
    return !address.constant || address.value < data_area_start || address.value > data_area_end - 4;
}

void Emitter::fetch(bool byte_fetch) {
    const Item address = pop_item();
    const bool own_register = address.constant || shared(address.reg);
    const int reg = own_register ? allocate() : address.reg;
    const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
    const auto load = [&] {
        if (byte_fetch) movzx(Reg32(reg), byte[at]);
        else mov(Reg32(reg), dword[at]);
    };
    if (address_may_fault(address)) may_fault({address}, load);
    else load();
    if (own_register) release(address);
    push_register(reg);
}

void Emitter::store(Arithmetic op, bool byte_store) {
    fill(2);
    const Item address = pop_item(), value = pop_item();
    const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
    const Xbyak::Address cell = dword[at];
    const bool faults = address_may_fault(address);
    // A byte from a register without a byte form goes through one that has it.
    int byte_source = -1;
    if (byte_store && !value.constant && !RegisterSet::has_byte_form(value.reg)) {
        byte_source = allocate(true);
        mov(Reg32(byte_source), Reg32(value.reg));
    } else if (!value.constant) {
        byte_source = value.reg;
    }
    const auto write = [&] {
        if (byte_store) {
            if (value.constant) mov(byte[at], value.value & 0xFF);
            else mov(byte[at], Reg8(byte_source));
        } else if (value.constant) {
            if (op == Arithmetic::Set) mov(cell, value.value);
            if (op == Arithmetic::Add) add(cell, value.value);
            if (op == Arithmetic::Subtract) sub(cell, value.value);
        } else {
            if (op == Arithmetic::Set) mov(cell, Reg32(value.reg));
            if (op == Arithmetic::Add) add(cell, Reg32(value.reg));
            if (op == Arithmetic::Subtract) sub(cell, Reg32(value.reg));
        }
    };
    if (faults) may_fault({value, address}, write);
    else write();
    if (byte_source >= 0 && byte_source != value.reg) registers_.give_back(RegisterSet::bit(byte_source));
    release(address);
    release(value);
}
