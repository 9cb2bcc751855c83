// DO loops on the return stack, as the loop primitives keep them: each
// step with its own end test, and how many cells a loop's head keeps.
#include <algorithm>
#include <bit>

#include "emitter.h"
#include "loop_frame.h"

using Xbyak::Reg32;

namespace {

// The deepest a stretch of operations reaches below where it starts, at
// most three cells: the cells a loop's head may keep in registers.
class Reach {
public:
    void step(StackEffect effect) {
        depth_ -= effect.taken;
        lowest_ = std::min(lowest_, depth_);
        depth_ += effect.left;
    }
    std::size_t cells() const {
        constexpr int kReachAtMost = 3;
        return static_cast<std::size_t>(std::min(-lowest_, kReachAtMost));
    }

private:
    int depth_ = 0;
    int lowest_ = 0;
};

}  // namespace

// How many cells below its head a loop's body reaches, at most three, as
// far as its straight stretch of known effects tells (both ways of an IF
// counted in turn: an estimate, for the cells the head keeps in registers).
std::size_t Emitter::loop_reach(const Operations& operations, std::size_t head, std::size_t to) const {
    std::size_t back = head;
    for (std::size_t i = head; i < to; ++i)
        if (has_destination(operations[i].word.kind) && operations[i].target == operations[head].at) back = i;
    Reach reach;
    for (std::size_t i = head; i < back; ++i) {
        const Word& word = operations[i].word;
        StackEffect effect{0, 0};
        if (word.kind == WordKind::Literal || word.kind == WordKind::Created || word.kind == WordKind::Constant)
            effect = {0, 1};
        else if (word.kind == WordKind::ZeroBranch)
            effect = {1, 0};
        else if (word.kind == WordKind::Branch)
            continue;
        else if (word.kind != WordKind::Copy || !cached_effect(word, effect))
            break;
        reach.step(effect);
    }
    return reach.cells();
}

// How many cells below its head a loop's body reads, at most three,
// before it does anything a program could see: in its first stretch of
// stack and arithmetic primitives, literals and constants (no branch, no
// memory access, no return-stack word but I and J), each of which reads
// every cell it takes, as its threaded code does. Taking those cells at
// the head reads nothing threaded code would not read, and nothing comes
// between that a fault there could hide.
std::size_t Emitter::reach_before_effects(const Operations& operations, std::size_t head, std::size_t to) const {
    Reach reach;
    for (std::size_t i = head; i < to; ++i) {
        const Word& word = operations[i].word;
        StackEffect effect{0, 0};
        if (word.kind == WordKind::Literal || word.kind == WordKind::Created || word.kind == WordKind::Constant) {
            effect = {0, 1};
        } else if (word.kind == WordKind::Copy && cached_effect(word, effect)) {
            if (!reads_every_cell_taken(word)) break;
        } else {
            break;
        }
        reach.step(effect);
    }
    return reach.cells();
}

// (LOOP), (+LOOP) and (+LOOP-STD): step the index on the return stack,
// as the primitives do, and go back while the loop goes on.
void Emitter::loop_step(const Operation& operation, Labels& labels) {
    Label& body = labels[operation.target].label;
    if (operation.word.kind == WordKind::Loop) {
        // The cells the head keeps stay in their registers; the index
        // goes through another (there is one: the head keeps three).
        to_target(labels[operation.target]);
        const Reg32 index(allocate());
        mov(index, ptr[ebp + LOOP_INDEX]);
        inc(index);
        cannot_fault();  // the loop's own cell
        mov(ptr[ebp + LOOP_INDEX], index);
        cmp(index, ptr[ebp + LOOP_LIMIT]);
        registers_.give_back(RegisterSet::bit(index.getIdx()));
        jne(body, T_NEAR);
        lea(ebp, ptr[ebp + LOOP_CELLS]);
        return;
    }
    // (+LOOP): the cells the head keeps (two at most) stay in their
    // registers; the step is a known value or a register of its own.
    Target& head = labels[operation.target];
    unsigned head_registers = 0;
    for (const Item& item : head.cache) head_registers |= 1u << item.reg;
    // A head that a forward jump reached first may keep more: such a
    // definition stays threaded (no registers for the test).
    if (head.cache.size() > 2) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    Item step = pop_item();
    if (!step.constant && ((head_registers >> step.reg) & 1u || shared(step.reg))) {
        while (!registers_.any_free(~head_registers)) spill_deepest();
        const int reg = registers_.take(~head_registers);
        mov(Reg32(reg), Reg32(step.reg));
        release(step);
        step = Item{false, 0, reg};
    }
    const unsigned step_register = step.constant ? 0 : 1u << step.reg;
    reshape_cache(head.cache, step_register);
    const unsigned busy = head_registers | step_register;
    const Reg32 offset(std::countr_zero(RegisterSet::kAll & ~busy));
    const unsigned busy2 = busy | (1u << offset.getIdx());
    const Reg32 moved(std::countr_zero(RegisterSet::kAll & ~busy2));
    const auto add_step = [&](const Reg32& to) {
        if (step.constant) add(to, step.value);
        else add(to, Reg32(step.reg));
    };
    Label done;
    mov(offset, ptr[ebp + LOOP_INDEX]);
    sub(offset, ptr[ebp + LOOP_LIMIT]);
    if (operation.word.cfa == record_PAREN_PLUSLOOP_STD.cfa ||
        is(operation.word, record_PAREN_PLUSLOOP_STD)) {
        // index-limit moved by 2^31 overflows exactly at the crossing
        add(offset, 0x80000000);
        add_step(offset);
        jo(done, T_NEAR);
    } else {
        // the loop ends when index-limit changes its sign
        if (step.constant) lea(moved, ptr[offset + static_cast<int>(step.value)]);
        else lea(moved, ptr[offset + Reg32(step.reg)]);
        xor_(offset, moved);
        js(done, T_NEAR);
    }
    cannot_fault();  // the loop's own cell
    if (step.constant) add(dword[ebp + LOOP_INDEX], step.value);
    else add(ptr[ebp + LOOP_INDEX], Reg32(step.reg));
    jmp(head.label, T_NEAR);
    L(done);
    lea(ebp, ptr[ebp + LOOP_CELLS]);
    registers_in_use(head_registers);
}

// (DO): limit and index from the stack to the return stack, as the
// primitive lays them down. The index is handed back, still owned.
Emitter::Item Emitter::open_loop(Item* limit_out) {
    fill(2);
    const Item index = pop_item(), limit = pop_item();
    to_return_stack({limit, index}, {limit, index});
    release(limit);
    if (limit_out != nullptr) *limit_out = limit;
    return index;
}

// Each write may cross the return stack's end: a fault there finds the
// taken operands popped, as the primitive leaves them.
void Emitter::to_return_stack(std::initializer_list<Item> cells, std::initializer_list<Item> taken) {
    const int bytes = 4 * static_cast<int>(cells.size());
    lea(ebp, ptr[ebp - bytes]);
    int offset = bytes;
    for (const Item& item : cells) {
        offset -= 4;
        may_fault(taken, [&] {
            if (item.constant) mov(dword[ebp + offset], item.value);
            else mov(ptr[ebp + offset], Reg32(item.reg));
        });
    }
}
