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

// The forms of code the cache lays down for its primitives.
enum class Form {
    Comparison,     // comparisons.cpp
    Drop,           // n cells
    Copy,           // of the cell n deep (DUP 1, OVER 2)
    CopyPair,       // 2DUP
    Swap,
    Rot,            // ROT ( a b c -- c a b )
    MinusRot,       // -ROT ( a b c -- b c a ), in this system
    Binary,         // two cells to one by `op`
    Unary,          // one cell by `op` (with n: the constant added or subtracted)
    Fetch,          // n bytes
    Store,          // n bytes, by `op` (Set, Add, Subtract)
    Index,          // I (n 0) or J (n 8: its return-stack offset)
    ToReturn,       // >R
    FromReturn,     // n cells from the return stack, popped
    ReadReturn,     // n cells copied from the return stack
    DropReturn,     // n cells
    TwoToReturn,    // 2>R
    OpenLoop,       // (DO)
    DoubleCell,     // the standard mode's D+ D- (2@) (2!) (double_cells.cpp)
};

// Every primitive that Emitter::cached_primitive runs, with the form of
// its code. Their effects are the data-stack column of the word table
// (machine/words.def).
struct CachedWord {
    const WordRecord* record;
    Form form;
    Arithmetic op = Arithmetic::Set;
    int n = 0;
};

const CachedWord kCachedWords[] = {
    {&record_DROP, Form::Drop, Arithmetic::Set, 1},
    {&record_TWODROP, Form::Drop, Arithmetic::Set, 2},
    {&record_DUP, Form::Copy, Arithmetic::Set, 1},
    {&record_OVER, Form::Copy, Arithmetic::Set, 2},
    {&record_TWODUP, Form::CopyPair},
    {&record_SWAP, Form::Swap},
    {&record_ROT, Form::Rot},
    {&record_NROT, Form::MinusRot},
    {&record_ADD, Form::Binary, Arithmetic::Add},
    {&record_SUB, Form::Binary, Arithmetic::Subtract},
    {&record_MUL, Form::Binary, Arithmetic::Multiply},
    {&record_AND, Form::Binary, Arithmetic::And},
    {&record_OR, Form::Binary, Arithmetic::Or},
    {&record_XOR, Form::Binary, Arithmetic::Xor},
    {&record_INCR, Form::Unary, Arithmetic::Add, 1},
    {&record_DECR, Form::Unary, Arithmetic::Subtract, 1},
    {&record_INCR4, Form::Unary, Arithmetic::Add, 4},
    {&record_DECR4, Form::Unary, Arithmetic::Subtract, 4},
    {&record_TWOMUL, Form::Unary, Arithmetic::Double},
    {&record_TWODIV, Form::Unary, Arithmetic::Halve},
    {&record_INVERT, Form::Unary, Arithmetic::Invert},
    {&record_EQU, Form::Comparison},
    {&record_NEQU, Form::Comparison},
    {&record_LT, Form::Comparison},
    {&record_GT, Form::Comparison},
    {&record_LE, Form::Comparison},
    {&record_GE, Form::Comparison},
    {&record_ZEQU, Form::Comparison},
    {&record_ZNEQU, Form::Comparison},
    {&record_ZLT, Form::Comparison},
    {&record_ZGT, Form::Comparison},
    {&record_ZLE, Form::Comparison},
    {&record_ZGE, Form::Comparison},
    {&record_FETCH, Form::Fetch, Arithmetic::Set, 4},
    {&record_FETCHBYTE, Form::Fetch, Arithmetic::Set, 1},
    {&record_STORE, Form::Store, Arithmetic::Set, 4},
    {&record_ADDSTORE, Form::Store, Arithmetic::Add, 4},
    {&record_SUBSTORE, Form::Store, Arithmetic::Subtract, 4},
    {&record_STOREBYTE, Form::Store, Arithmetic::Set, 1},
    {&record_I, Form::Index, Arithmetic::Set, 0},
    {&record_J, Form::Index, Arithmetic::Set, 8},
    {&record_TOR, Form::ToReturn},
    {&record_FROMR, Form::FromReturn, Arithmetic::Set, 1},
    {&record_RDROP, Form::DropReturn, Arithmetic::Set, 1},
    {&record_UNLOOP, Form::DropReturn, Arithmetic::Set, 2},
    {&record_PAREN_DO, Form::OpenLoop},
    {&record_RFETCH, Form::ReadReturn, Arithmetic::Set, 1},
    {&record_TWO_TOR, Form::TwoToReturn},
    {&record_TWO_FROMR, Form::FromReturn, Arithmetic::Set, 2},
    {&record_TWO_RFETCH, Form::ReadReturn, Arithmetic::Set, 2},
    {&record_DPLUS, Form::DoubleCell},
    {&record_DMINUS, Form::DoubleCell},
    {&record_STD_TWO_FETCH, Form::DoubleCell},
    {&record_STD_TWO_STORE, Form::DoubleCell},
};

const CachedWord* cached_word(const Word& word) {
    for (const CachedWord& cached : kCachedWords)
        if (is(word, *cached.record)) return &cached;
    return nullptr;
}

Cell fold(Arithmetic op, Cell a, Cell b) {
    switch (op) {
        case Arithmetic::Add: return a + b;
        case Arithmetic::Subtract: return a - b;
        case Arithmetic::Multiply: return a * b;
        case Arithmetic::And: return a & b;
        case Arithmetic::Or: return a | b;
        case Arithmetic::Xor: return a ^ b;
        case Arithmetic::Double: return a << 1;
        case Arithmetic::Halve: return static_cast<Cell>(static_cast<std::int32_t>(a) >> 1);
        case Arithmetic::Invert: return ~a;
        case Arithmetic::Set: break;
    }
    return b;
}

// x + 0, x - 0, x * 1, x AND -1, x OR 0, x XOR 0: x as it is.
bool leaves_alone(Arithmetic op, Cell b) {
    if (op == Arithmetic::Multiply) return b == 1;
    if (op == Arithmetic::And) return b == ~Cell{0};
    return b == 0;
}

}  // namespace

bool cached_effect(const Word& word, StackEffect& effect) {
    const CachedWord* cached = cached_word(word);
    if (cached == nullptr) return false;
    effect = {cached->record->dstack.in, cached->record->dstack.out};
    return true;
}

bool reads_every_cell_taken(const Word& word) {
    const CachedWord* cached = cached_word(word);
    if (cached == nullptr) return false;
    switch (cached->form) {
        case Form::Comparison:
        case Form::Copy:
        case Form::CopyPair:
        case Form::Swap:
        case Form::Rot:
        case Form::MinusRot:
        case Form::Binary:
        case Form::Unary:
        case Form::Index:
            return true;
        default:
            return false;
    }
}

bool adds_constant(const Word& word, Cell& offset) {
    const CachedWord* cached = cached_word(word);
    if (cached == nullptr || cached->form != Form::Unary || cached->n == 0) return false;
    offset = cached->op == Arithmetic::Add ? Cell(cached->n) : Cell(0) - Cell(cached->n);
    return true;
}

// Runs the words of kCachedWords, each by its form, and M* and UM*
// (double_cells.cpp), which are not among them: they flush the cache
// first, as a copied primitive does, and the loops that keep cells take
// them as such.
bool Emitter::cached_primitive(const Word& word) {
    const CachedWord* cached = cached_word(word);
    if (cached == nullptr) return double_cell_primitive(word);
    switch (cached->form) {
        case Form::Comparison:
            compare(word, nullptr);
            break;
        case Form::Drop:
            drop_cells(cached->n);
            break;
        case Form::Copy:
            copy_cell(cached->n);
            break;
        case Form::CopyPair:
            copy_cell(2);
            copy_cell(2);
            break;
        case Form::Swap:
            fill(2);
            std::swap(cache_[cache_.size() - 1], cache_[cache_.size() - 2]);
            break;
        case Form::Rot:
        case Form::MinusRot: {
            fill(3);
            const Item c = pop_item(), b = pop_item(), a = pop_item();
            if (cached->form == Form::Rot) cache_.insert(cache_.end(), {c, a, b});
            else cache_.insert(cache_.end(), {b, c, a});
            break;
        }
        case Form::Binary:
            binary(cached->op);
            break;
        case Form::Unary:
            unary(cached->op, cached->n);
            break;
        case Form::Fetch:
            fetch(cached->n == 1);
            break;
        case Form::Store:
            store(cached->op, cached->n == 1);
            break;
        case Form::Index: {
            const int held = registers_.index_register(cached->n == 0 ? 0 : 1);
            if (held >= 0) {
                share(held);
                push_register(held);
            } else {
                const int reg = allocate();
                mov(Reg32(reg), ptr[ebp + cached->n]);
                push_register(reg);
            }
            break;
        }
        case Form::ToReturn: {
            const Item value = pop_item();
            to_return_stack({value}, {value});
            release(value);
            break;
        }
        case Form::FromReturn:
        case Form::ReadReturn:
            // The deepest first: x1 x2 as 2R> and 2R@ leave them, x2 from the top.
            for (int cell = cached->n - 1; cell >= 0; --cell) {
                const int reg = allocate();
                mov(Reg32(reg), ptr[ebp + 4 * cell]);
                if (cached->form == Form::FromReturn && cached->n == 1) lea(ebp, ptr[ebp + 4]);
                push_register(reg);
            }
            if (cached->form == Form::FromReturn && cached->n != 1) lea(ebp, ptr[ebp + 4 * cached->n]);
            break;
        case Form::DropReturn:
            lea(ebp, ptr[ebp + 4 * cached->n]);
            break;
        case Form::TwoToReturn: {
            // ( x1 x2 -- ) ( R: -- x1 x2 ), x2 on top, as (2>R) lays them down
            fill(2);
            const Item x2 = pop_item(), x1 = pop_item();
            to_return_stack({x1, x2}, {x1, x2});
            release(x1);
            release(x2);
            break;
        }
        case Form::OpenLoop:
            release(open_loop());
            break;
        case Form::DoubleCell:
            return double_cell_primitive(word);
    }
    return true;
}

// + - * AND OR XOR on the cache's two top cells.
void Emitter::binary(Arithmetic op) {
    fill(2);
    Item b = pop_item(), a = pop_item();
    // The result in EAX when an operand is there and the operation
    // allows the swap: EAX is where a call or the exit wants the top.
    const bool commutative = op != Arithmetic::Subtract;
    if (commutative && !a.constant && !b.constant && b.reg == eax.getIdx()) std::swap(a, b);
    // Into the operand that no other cell shares, if there is one, and
    // into a register rather than a constant.
    if (commutative && !a.constant && !b.constant && shared(a.reg) && !shared(b.reg)) std::swap(a, b);
    if (commutative && a.constant && !b.constant) std::swap(a, b);
    if (a.constant && b.constant) {
        push_constant(fold(op, a.value, b.value));
        return;
    }
    const bool offset = op == Arithmetic::Add || op == Arithmetic::Subtract;
    if (b.constant && !a.constant && shared(a.reg) && offset) {
        // a shared register plus a constant: the sum in a register of its own
        const int sum = allocate();
        const Cell added = op == Arithmetic::Add ? b.value : Cell(0) - b.value;
        lea(Reg32(sum), ptr[Reg32(a.reg) + static_cast<int>(added)]);
        release(a);
        push_register(sum);
        return;
    }
    if (op == Arithmetic::Add && !a.constant && !b.constant && shared(a.reg)) {
        const int sum = allocate();
        lea(Reg32(sum), ptr[Reg32(a.reg) + Reg32(b.reg)]);
        release(a);
        release(b);
        push_register(sum);
        return;
    }
    if (b.constant && leaves_alone(op, b.value)) {
        cache_.push_back(a);
        return;
    }
    // 0 x - (NEGATE): x negated in its own register
    if (op == Arithmetic::Subtract && a.constant && a.value == 0 && !b.constant) {
        const Reg32 negated(owned_register(b));
        neg(negated);
        push_register(negated.getIdx());
        return;
    }
    const Reg32 left(owned_register(a));
    if (b.constant) {
        switch (op) {
            case Arithmetic::Add: add(left, b.value); break;
            case Arithmetic::Subtract: sub(left, b.value); break;
            case Arithmetic::Multiply:
                // CELLS: a shift for a power of two
                if (std::has_single_bit(b.value)) shl(left, std::countr_zero(b.value));
                else imul(left, left, static_cast<int>(b.value));
                break;
            case Arithmetic::And: and_(left, b.value); break;
            case Arithmetic::Or: or_(left, b.value); break;
            case Arithmetic::Xor: xor_(left, b.value); break;
            default: throw Xbyak::Error(Xbyak::ERR_INTERNAL);
        }
    } else {
        const Reg32 right(b.reg);
        switch (op) {
            case Arithmetic::Add: add(left, right); break;
            case Arithmetic::Subtract: sub(left, right); break;
            case Arithmetic::Multiply: imul(left, right); break;
            case Arithmetic::And: and_(left, right); break;
            case Arithmetic::Or: or_(left, right); break;
            case Arithmetic::Xor: xor_(left, right); break;
            default: throw Xbyak::Error(Xbyak::ERR_INTERNAL);
        }
    }
    release(b);
    push_register(left.getIdx());
}

// 1+ 1- 4+ 4- (op Add or Subtract, n the constant), 2* 2/ INVERT on the top cell.
void Emitter::unary(Arithmetic op, int n) {
    const Item a = pop_item();
    if (a.constant) {
        push_constant(fold(op, a.value, Cell(n)));
        return;
    }
    if (n != 0 && shared(a.reg)) {
        const int sum = allocate();
        lea(Reg32(sum), ptr[Reg32(a.reg) + (op == Arithmetic::Add ? n : -n)]);
        release(a);
        push_register(sum);
        return;
    }
    const Reg32 reg(owned_register(a));
    switch (op) {
        case Arithmetic::Add: add(reg, n); break;
        case Arithmetic::Subtract: sub(reg, n); break;
        case Arithmetic::Double: shl(reg, 1); break;
        case Arithmetic::Halve: sar(reg, 1); break;
        case Arithmetic::Invert: not_(reg); break;
        default: throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    }
    push_register(reg.getIdx());
}
