// The primitives the stack cache runs on its registers and known values
// instead of the stack: their list, with their effects, and the stack
// words, arithmetic and return-stack words among them (fetches, stores
// and comparisons have files of their own). Each gives the primitive's
// result exactly (see primitives/*.S); a constant is only ever a literal
// or an address, never a CONSTANT's cell.
#include "emitter.h"

#include <bit>

namespace {

using Xbyak::Reg32;

// Every primitive that Emitter::cached_primitive runs. Their effects are
// the data-stack column of the word table (machine/words.def).
const WordRecord* const kCachedWords[] = {
    &record_DROP,     &record_TWODROP,   &record_DUP,       &record_OVER,     &record_TWODUP,   &record_SWAP,
    &record_ROT,      &record_NROT,      &record_ADD,       &record_SUB,      &record_MUL,      &record_AND,
    &record_OR,       &record_XOR,       &record_INCR,      &record_DECR,     &record_INCR4,    &record_DECR4,
    &record_TWOMUL,   &record_TWODIV,    &record_INVERT,    &record_EQU,      &record_NEQU,     &record_LT,
    &record_GT,       &record_LE,        &record_GE,        &record_ZEQU,     &record_ZNEQU,    &record_ZLT,
    &record_ZGT,      &record_ZLE,       &record_ZGE,       &record_FETCH,    &record_FETCHBYTE, &record_STORE,
    &record_ADDSTORE, &record_SUBSTORE,  &record_STOREBYTE, &record_I,        &record_J,        &record_TOR,
    &record_FROMR,    &record_RDROP,     &record_UNLOOP,    &record_PAREN_DO, &record_RFETCH,   &record_TWO_TOR,
    &record_TWO_FROMR, &record_TWO_RFETCH, &record_DPLUS,     &record_DMINUS,   &record_STD_TWO_FETCH,
    &record_STD_TWO_STORE,
};

}  // namespace

bool cached_effect(const Word& word, StackEffect& effect) {
    for (const WordRecord* cached : kCachedWords) {
        if (is(word, *cached)) {
            effect = {cached->dstack.in, cached->dstack.out};
            return true;
        }
    }
    return false;
}

// Runs the words of kCachedWords, and M* and UM* (double_cells.cpp),
// which are not among them: they flush the cache first, as a copied
// primitive does, and the loops that keep cells take them as such.
bool Emitter::cached_primitive(const Word& word) {
    if (compare(word, nullptr)) return true;
    if (is(word, record_DROP)) {
        drop_cells(1);
    } else if (is(word, record_TWODROP)) {
        drop_cells(2);
    } else if (is(word, record_DUP)) {
        copy_cell(1);
    } else if (is(word, record_OVER)) {
        copy_cell(2);
    } else if (is(word, record_TWODUP)) {
        copy_cell(2);
        copy_cell(2);
    } else if (is(word, record_SWAP)) {
        fill(2);
        std::swap(cache_[cache_.size() - 1], cache_[cache_.size() - 2]);
    } else if (is(word, record_ROT) || is(word, record_NROT)) {
        // ROT ( a b c -- c a b ), -ROT ( a b c -- b c a ) in this system.
        fill(3);
        const Item c = pop_item(), b = pop_item(), a = pop_item();
        if (is(word, record_ROT)) cache_.insert(cache_.end(), {c, a, b});
        else cache_.insert(cache_.end(), {b, c, a});
    } else if (is(word, record_ADD) || is(word, record_SUB) || is(word, record_MUL) || is(word, record_AND) ||
               is(word, record_OR) || is(word, record_XOR)) {
        fill(2);
        Item b = pop_item(), a = pop_item();
        // The result in EAX when an operand is there and the operation
        // allows the swap: EAX is where a call or the exit wants the top.
        const bool commutative = !is(word, record_SUB);
        if (commutative && !a.constant && !b.constant && b.reg == eax.getIdx()) std::swap(a, b);
        // Into the operand that no other cell shares, if there is one, and
        // into a register rather than a constant.
        if (commutative && !a.constant && !b.constant && shared(a.reg) && !shared(b.reg)) std::swap(a, b);
        if (commutative && a.constant && !b.constant) std::swap(a, b);
        if (a.constant && b.constant) {
            Cell value = 0;
            if (is(word, record_ADD)) value = a.value + b.value;
            if (is(word, record_SUB)) value = a.value - b.value;
            if (is(word, record_MUL)) value = a.value * b.value;
            if (is(word, record_AND)) value = a.value & b.value;
            if (is(word, record_OR)) value = a.value | b.value;
            if (is(word, record_XOR)) value = a.value ^ b.value;
            push_constant(value);
            return true;
        }
        if (b.constant && !a.constant && shared(a.reg) && (is(word, record_ADD) || is(word, record_SUB))) {
            // a shared register plus a constant: the sum in a register of its own
            const int sum = allocate();
            const Cell offset = is(word, record_ADD) ? b.value : Cell(0) - b.value;
            lea(Reg32(sum), ptr[Reg32(a.reg) + static_cast<int>(offset)]);
            release(a);
            push_register(sum);
            return true;
        }
        if (is(word, record_ADD) && !a.constant && !b.constant && shared(a.reg)) {
            const int sum = allocate();
            lea(Reg32(sum), ptr[Reg32(a.reg) + Reg32(b.reg)]);
            release(a);
            release(b);
            push_register(sum);
            return true;
        }
        // x + 0, x - 0, x * 1, x AND -1, x OR 0, x XOR 0: x as it is
        if (b.constant && (((is(word, record_ADD) || is(word, record_SUB) || is(word, record_OR) ||
                             is(word, record_XOR)) && b.value == 0) ||
                           (is(word, record_MUL) && b.value == 1) || (is(word, record_AND) && b.value == ~Cell{0}))) {
            cache_.push_back(a);
            return true;
        }
        // 0 x - (NEGATE): x negated in its own register
        if (is(word, record_SUB) && a.constant && a.value == 0 && !b.constant) {
            const Reg32 negated(owned_register(b));
            neg(negated);
            push_register(negated.getIdx());
            return true;
        }
        const Reg32 left(owned_register(a));
        if (b.constant) {
            if (is(word, record_ADD)) add(left, b.value);
            if (is(word, record_SUB)) sub(left, b.value);
            // CELLS: a shift for a power of two
            if (is(word, record_MUL) && std::has_single_bit(b.value)) shl(left, std::countr_zero(b.value));
            else if (is(word, record_MUL)) imul(left, left, static_cast<int>(b.value));
            if (is(word, record_AND)) and_(left, b.value);
            if (is(word, record_OR)) or_(left, b.value);
            if (is(word, record_XOR)) xor_(left, b.value);
        } else {
            const Reg32 right(b.reg);
            if (is(word, record_ADD)) add(left, right);
            if (is(word, record_SUB)) sub(left, right);
            if (is(word, record_MUL)) imul(left, right);
            if (is(word, record_AND)) and_(left, right);
            if (is(word, record_OR)) or_(left, right);
            if (is(word, record_XOR)) xor_(left, right);
        }
        release(b);
        push_register(left.getIdx());
    } else if (is(word, record_INCR) || is(word, record_DECR) || is(word, record_INCR4) || is(word, record_DECR4) ||
               is(word, record_TWOMUL) || is(word, record_TWODIV) || is(word, record_INVERT)) {
        const Item a = pop_item();
        if (a.constant) {
            Cell value = a.value;
            if (is(word, record_INCR)) value += 1;
            if (is(word, record_DECR)) value -= 1;
            if (is(word, record_INCR4)) value += 4;
            if (is(word, record_DECR4)) value -= 4;
            if (is(word, record_TWOMUL)) value <<= 1;
            if (is(word, record_TWODIV)) value = static_cast<Cell>(static_cast<std::int32_t>(value) >> 1);
            if (is(word, record_INVERT)) value = ~value;
            push_constant(value);
            return true;
        }
        const bool offset_only = is(word, record_INCR) || is(word, record_DECR) || is(word, record_INCR4) ||
                                 is(word, record_DECR4);
        if (offset_only && shared(a.reg)) {
            const int sum = allocate();
            const int offset = is(word, record_INCR) ? 1 : is(word, record_DECR) ? -1 : is(word, record_INCR4) ? 4 : -4;
            lea(Reg32(sum), ptr[Reg32(a.reg) + offset]);
            release(a);
            push_register(sum);
            return true;
        }
        const Reg32 reg(owned_register(a));
        if (is(word, record_INCR)) add(reg, 1);
        if (is(word, record_DECR)) sub(reg, 1);
        if (is(word, record_INCR4)) add(reg, 4);
        if (is(word, record_DECR4)) sub(reg, 4);
        if (is(word, record_TWOMUL)) shl(reg, 1);
        if (is(word, record_TWODIV)) sar(reg, 1);
        if (is(word, record_INVERT)) not_(reg);
        push_register(reg.getIdx());
    } else if (is(word, record_FETCH) || is(word, record_FETCHBYTE)) {
        fetch(word);
    } else if (is(word, record_STORE) || is(word, record_ADDSTORE) || is(word, record_SUBSTORE) ||
               is(word, record_STOREBYTE)) {
        store(word);
    } else if (is(word, record_I) && loop_register_ >= 0) {
        share(loop_register_);
        push_register(loop_register_);
    } else if (is(word, record_J) && outer_index_register_ >= 0) {
        share(outer_index_register_);
        push_register(outer_index_register_);
    } else if (is(word, record_I) || is(word, record_J)) {
        const int reg = allocate();
        mov(Reg32(reg), ptr[ebp + (is(word, record_I) ? 0 : 8)]);
        push_register(reg);
    } else if (is(word, record_TOR)) {
        const Item value = pop_item();
        to_return_stack({value}, {value});
        release(value);
    } else if (is(word, record_FROMR)) {
        const int reg = allocate();
        mov(Reg32(reg), ptr[ebp]);
        lea(ebp, ptr[ebp + 4]);
        push_register(reg);
    } else if (is(word, record_RFETCH)) {
        const int reg = allocate();
        mov(Reg32(reg), ptr[ebp]);
        push_register(reg);
    } else if (is(word, record_TWO_TOR)) {
        // ( x1 x2 -- ) ( R: -- x1 x2 ), x2 on top, as (2>R) lays them down
        fill(2);
        const Item x2 = pop_item(), x1 = pop_item();
        to_return_stack({x1, x2}, {x1, x2});
        release(x1);
        release(x2);
    } else if (is(word, record_TWO_FROMR) || is(word, record_TWO_RFETCH)) {
        const int x1 = allocate();
        mov(Reg32(x1), ptr[ebp + 4]);
        push_register(x1);
        const int x2 = allocate();
        mov(Reg32(x2), ptr[ebp]);
        push_register(x2);
        if (is(word, record_TWO_FROMR)) lea(ebp, ptr[ebp + 8]);
    } else if (is(word, record_RDROP)) {
        lea(ebp, ptr[ebp + 4]);
    } else if (is(word, record_UNLOOP)) {
        lea(ebp, ptr[ebp + 8]);
    } else if (is(word, record_PAREN_DO)) {
        const Item index = open_loop();
        release(index);
    } else {
        return double_cell_primitive(word);
    }
    return true;
}
