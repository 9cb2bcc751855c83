// The stack cache: the top cells of the data stack held in registers or
// known as constants, and the primitives it runs without the stack. Each
// gives the primitive's result exactly (see primitives/*.S); a constant
// is only ever a literal or an address, never a CONSTANT's cell.
#include "emitter.h"

#include "header.h"

namespace {

using Xbyak::Reg32;
using Xbyak::Reg8;

bool is(const Word& word, const WordRecord& record) { return word.cfa == record.flags_or_cfa; }

enum class Condition { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

struct Comparison {
    const WordRecord* record;
    bool with_zero;
    Condition condition;
};

const Comparison kComparisons[] = {
    {&record_EQU, false, Condition::Equal},        {&record_NEQU, false, Condition::NotEqual},
    {&record_LT, false, Condition::Less},          {&record_GT, false, Condition::Greater},
    {&record_LE, false, Condition::LessOrEqual},   {&record_GE, false, Condition::GreaterOrEqual},
    {&record_ZEQU, true, Condition::Equal},        {&record_ZNEQU, true, Condition::NotEqual},
    {&record_ZLT, true, Condition::Less},          {&record_ZGT, true, Condition::Greater},
    {&record_ZLE, true, Condition::LessOrEqual},   {&record_ZGE, true, Condition::GreaterOrEqual},
};

// Every primitive that Emitter::cached_primitive runs, with its effect.
struct CachedWord {
    const WordRecord* record;
    StackEffect effect;
};

const CachedWord kCachedWords[] = {
    {&record_DROP, {1, 0}},     {&record_TWODROP, {2, 0}},   {&record_DUP, {1, 2}},       {&record_OVER, {2, 3}},
    {&record_TWODUP, {2, 4}},   {&record_SWAP, {2, 2}},      {&record_ROT, {3, 3}},       {&record_NROT, {3, 3}},
    {&record_ADD, {2, 1}},      {&record_SUB, {2, 1}},       {&record_MUL, {2, 1}},       {&record_AND, {2, 1}},
    {&record_OR, {2, 1}},       {&record_XOR, {2, 1}},       {&record_INCR, {1, 1}},      {&record_DECR, {1, 1}},
    {&record_INCR4, {1, 1}},    {&record_DECR4, {1, 1}},     {&record_TWOMUL, {1, 1}},    {&record_TWODIV, {1, 1}},
    {&record_INVERT, {1, 1}},   {&record_EQU, {2, 1}},       {&record_NEQU, {2, 1}},      {&record_LT, {2, 1}},
    {&record_GT, {2, 1}},       {&record_LE, {2, 1}},        {&record_GE, {2, 1}},        {&record_ZEQU, {1, 1}},
    {&record_ZNEQU, {1, 1}},    {&record_ZLT, {1, 1}},       {&record_ZGT, {1, 1}},       {&record_ZLE, {1, 1}},
    {&record_ZGE, {1, 1}},      {&record_FETCH, {1, 1}},     {&record_FETCHBYTE, {1, 1}}, {&record_STORE, {2, 0}},
    {&record_ADDSTORE, {2, 0}}, {&record_SUBSTORE, {2, 0}},  {&record_STOREBYTE, {2, 0}}, {&record_I, {0, 1}},
    {&record_J, {0, 1}},        {&record_TOR, {1, 0}},       {&record_FROMR, {0, 1}},     {&record_RDROP, {0, 0}},
    {&record_UNLOOP, {0, 0}},   {&record_PAREN_DO, {2, 0}},
};

const Comparison* comparison_of(const Word& word) {
    for (const Comparison& comparison : kComparisons)
        if (is(word, *comparison.record)) return &comparison;
    return nullptr;
}

void jump_if(Xbyak::CodeGenerator& code, Condition condition, Xbyak::Label& target) {
    switch (condition) {
        case Condition::Equal: code.je(target, code.T_NEAR); break;
        case Condition::NotEqual: code.jne(target, code.T_NEAR); break;
        case Condition::Less: code.jl(target, code.T_NEAR); break;
        case Condition::Greater: code.jg(target, code.T_NEAR); break;
        case Condition::LessOrEqual: code.jle(target, code.T_NEAR); break;
        case Condition::GreaterOrEqual: code.jge(target, code.T_NEAR); break;
    }
}

}  // namespace

int comparison_operands(const Word& word) {
    const Comparison* found = comparison_of(word);
    return found == nullptr ? 0 : found->with_zero ? 1 : 2;
}

bool cached_effect(const Word& word, StackEffect& effect) {
    for (const CachedWord& cached : kCachedWords) {
        if (is(word, *cached.record)) {
            effect = cached.effect;
            return true;
        }
    }
    return false;
}

int Emitter::allocate(bool byte_register) {
    const unsigned wanted = byte_register ? kByteRegisters : kAllRegisters;
    while ((free_registers_ & wanted) == 0) spill_deepest();
    for (int reg = 0; reg < 8; ++reg) {
        if ((free_registers_ & wanted & (1u << reg)) != 0) {
            free_registers_ &= ~(1u << reg);
            return reg;
        }
    }
    throw Xbyak::Error(Xbyak::ERR_INTERNAL);
}

void Emitter::registers_in_use(unsigned used) {
    free_registers_ = kAllRegisters & ~used;
    for (unsigned char& uses : extra_uses_) uses = 0;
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
    if (item.constant) return;
    if (extra_uses_[item.reg] != 0) --extra_uses_[item.reg];
    else free_registers_ |= 1u << item.reg;
}

void Emitter::flush() {
    for (const Item& item : cache_) {
        if (item.constant) push(dword, item.value);
        else push(Reg32(item.reg));
        release(item);
    }
    cache_.clear();
}

// An address the access may fault at: any but a known one in the data
// area (a VARIABLE's, a CREATE word's), which is always there.
bool Emitter::may_fault(const Item& address) const {
    return !address.constant || address.value < data_area_start || address.value > data_area_end - 4;
}

// A point of the stack map at an access that may fault, right before its
// instruction: the cache's cells and the access's operands (popped from
// the cache, still in their registers), deepest first. A fault there puts
// the cells on the stack and the operands right below it, where the
// primitive leaves them; a CATCH of the fault, or the console after an
// uncaught one, then finds the stack the default mode leaves.
void Emitter::fault_point(std::initializer_list<Item> operands) {
    std::vector<Item> cells = cache_;
    cells.insert(cells.end(), operands);
    mark_point(cells, operands.size());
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

void Emitter::drop_cells(std::size_t cells) {
    while (cells > 0 && !cache_.empty()) {
        release(cache_.back());
        cache_.pop_back();
        --cells;
    }
    if (cells > 0) lea(esp, ptr[esp + 4 * static_cast<int>(cells)]);
}

bool Emitter::pick_from_cache() {
    constexpr Cell kDeepest = 3;
    if (cache_.empty() || !cache_.back().constant || cache_.back().value > kDeepest) return false;
    const std::size_t depth = cache_.back().value + 1;
    cache_.pop_back();
    fill(depth);
    const Item source = cache_[cache_.size() - depth];
    if (!source.constant) share(source.reg);
    cache_.push_back(source);
    return true;
}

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

void Emitter::to_target(Target& target) {
    if (target.known) {
        reshape_cache(target.cache);
        return;
    }
    pin_cache();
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
        // but for +LOOP, whose step uses registers of its own.
        constexpr std::size_t kLoopHeadCells = 3;
        if (target.plus_loop_head) {
            flush();
        } else {
            fill(reach);
            pin_cache(kLoopHeadCells);
        }
        target.known = true;
        target.cache = cache_;
    } else if (unreachable_) {
        cache_ = target.cache;
        unsigned used = 0;
        for (const Item& item : cache_) used |= 1u << item.reg;
        registers_in_use(used);
    } else {
        reshape_cache(target.cache);
    }
    unreachable_ = false;
}

// (DO): limit and index from the stack to the return stack, as the
// primitive lays them down. The index is handed back, still owned.
Emitter::Item Emitter::open_loop(Item* limit_out) {
    fill(2);
    const Item index = pop_item(), limit = pop_item();
    lea(ebp, ptr[ebp - 8]);
    for (const auto& [item, offset] : {std::pair{limit, 4}, std::pair{index, 0}}) {
        if (item.constant) mov(dword[ebp + offset], item.value);
        else mov(ptr[ebp + offset], Reg32(item.reg));
    }
    release(limit);
    if (limit_out != nullptr) *limit_out = limit;
    return index;
}

void Emitter::guard_test(Label& holds) {
    const Comparison* found = comparison_of(guard_comparison_);
    if (found->with_zero) test(eax, eax);
    else cmp(eax, guard_value_);
    jump_if(*this, found->condition, holds);
}

bool Emitter::compare(const Word& word, Label* branch, bool when_true, Label* branch_with_top, Target* target) {
    if (target != nullptr) branch = &target->label;
    const Comparison* found = comparison_of(word);
    if (found == nullptr) return false;
    fill(found->with_zero ? 1 : 2);
    const Item b = found->with_zero ? Item{true, 0, -1} : pop_item();
    Item a = pop_item();
    if (a.constant) a = Item{false, 0, owned_register(a)};
    const Reg32 left(a.reg);
    if (found->with_zero) test(left, left);
    else if (b.constant) cmp(left, b.value);
    else cmp(left, Reg32(b.reg));
    release(b);
    if (branch != nullptr) {
        release(a);
        // To the exit with the cache as it is when that is the top cell in
        // EAX, as the exit takes it; else with the cache flushed.
        const bool top_in_eax = cache_.size() == 1 && !cache_[0].constant && cache_[0].reg == eax.getIdx();
        jumped_with_top_ = branch_with_top != nullptr && top_in_eax;
        if (jumped_with_top_) branch = branch_with_top;
        else if (target != nullptr) to_target(*target);  // moves, pushes and pops only: the flags survive
        else flush();
        Condition jump_on = found->condition;
        if (!when_true) {
            static const Condition kOpposite[] = {Condition::NotEqual, Condition::Equal,
                                                  Condition::GreaterOrEqual, Condition::LessOrEqual,
                                                  Condition::Greater, Condition::Less};
            jump_on = kOpposite[static_cast<int>(found->condition)];
        }
        jump_if(*this, jump_on, *branch);
        fused_ = true;
        return true;
    }
    // The flag: -1 or 0, made with moves only between the test and setcc.
    const bool reuse = (kByteRegisters & (1u << left.getIdx())) != 0 && !shared(a.reg);
    const int result = reuse ? left.getIdx() : allocate(true);
    const Reg32 flag(result);
    mov(flag, 0);
    const Reg8 low(result);
    switch (found->condition) {
        case Condition::Equal: sete(low); break;
        case Condition::NotEqual: setne(low); break;
        case Condition::Less: setl(low); break;
        case Condition::Greater: setg(low); break;
        case Condition::LessOrEqual: setle(low); break;
        case Condition::GreaterOrEqual: setge(low); break;
    }
    neg(flag);
    if (!reuse) release(a);
    push_register(result);
    return true;
}

// Runs the words of kCachedWords, and only those.
bool Emitter::cached_primitive(const Word& word, Target* branch_if_false) {
    if (compare(word, nullptr, false, nullptr, branch_if_false)) return true;
    if (is(word, record_DROP)) {
        drop_cells(1);
    } else if (is(word, record_TWODROP)) {
        drop_cells(2);
    } else if (is(word, record_DUP) || is(word, record_OVER)) {
        const std::size_t depth = is(word, record_DUP) ? 1 : 2;
        fill(depth);
        const Item source = cache_[cache_.size() - depth];
        if (!source.constant) share(source.reg);
        cache_.push_back(source);
    } else if (is(word, record_TWODUP)) {
        fill(2);
        for (int copy = 0; copy < 2; ++copy) {
            const Item source = cache_[cache_.size() - 2];
            if (!source.constant) share(source.reg);
            cache_.push_back(source);
        }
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
        const Reg32 left(owned_register(a));
        if (b.constant) {
            if (is(word, record_ADD)) add(left, b.value);
            if (is(word, record_SUB)) sub(left, b.value);
            if (is(word, record_MUL)) imul(left, left, static_cast<int>(b.value));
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
        const Item address = pop_item();
        const bool own_register = address.constant || shared(address.reg);
        const int reg = own_register ? allocate() : address.reg;
        const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
        if (may_fault(address)) fault_point({address});
        if (is(word, record_FETCH)) mov(Reg32(reg), dword[at]);
        else movzx(Reg32(reg), byte[at]);
        if (own_register) release(address);
        push_register(reg);
    } else if (is(word, record_STORE) || is(word, record_ADDSTORE) || is(word, record_SUBSTORE) ||
               is(word, record_STOREBYTE)) {
        fill(2);
        const Item address = pop_item(), value = pop_item();
        const Xbyak::RegExp at = address.constant ? Xbyak::RegExp(address.value) : Xbyak::RegExp(Reg32(address.reg));
        const Xbyak::Address cell = dword[at];
        const bool faults = may_fault(address);
        // A byte from a register without a byte form goes through one that has it.
        int byte_source = -1;
        if (is(word, record_STOREBYTE) && !value.constant && (kByteRegisters & (1u << value.reg)) == 0) {
            byte_source = allocate(true);
            mov(Reg32(byte_source), Reg32(value.reg));
        } else if (!value.constant) {
            byte_source = value.reg;
        }
        if (faults) fault_point({value, address});
        if (is(word, record_STOREBYTE)) {
            if (value.constant) mov(byte[at], value.value & 0xFF);
            else mov(byte[at], Reg8(byte_source));
            if (!value.constant && byte_source != value.reg) free_registers_ |= 1u << byte_source;
        } else if (value.constant) {
            if (is(word, record_STORE)) mov(cell, value.value);
            if (is(word, record_ADDSTORE)) add(cell, value.value);
            if (is(word, record_SUBSTORE)) sub(cell, value.value);
        } else {
            if (is(word, record_STORE)) mov(cell, Reg32(value.reg));
            if (is(word, record_ADDSTORE)) add(cell, Reg32(value.reg));
            if (is(word, record_SUBSTORE)) sub(cell, Reg32(value.reg));
        }
        release(address);
        release(value);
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
        lea(ebp, ptr[ebp - 4]);
        if (value.constant) mov(dword[ebp], value.value);
        else mov(ptr[ebp], Reg32(value.reg));
        release(value);
    } else if (is(word, record_FROMR)) {
        const int reg = allocate();
        mov(Reg32(reg), ptr[ebp]);
        lea(ebp, ptr[ebp + 4]);
        push_register(reg);
    } else if (is(word, record_RDROP)) {
        lea(ebp, ptr[ebp + 4]);
    } else if (is(word, record_UNLOOP)) {
        lea(ebp, ptr[ebp + 8]);
    } else if (is(word, record_PAREN_DO)) {
        const Item index = open_loop();
        release(index);
    } else {
        return false;
    }
    return true;
}
