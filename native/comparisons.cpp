// The comparisons on the cache: a flag made with SETcc, or, before a
// 0BRANCH or an IF EXIT THEN, one CMP and a conditional jump; and the
// test of a word's guard on the top cell in EAX.
#include "emitter.h"

namespace {

using Xbyak::Reg32;
using Xbyak::Reg8;

// The processor's own condition codes (the low nibble of Jcc and SETcc):
// a condition's opposite is the code with its lowest bit flipped.
enum class Condition : unsigned char {
    Equal = 0x4,
    NotEqual = 0x5,
    Less = 0xC,
    GreaterOrEqual = 0xD,
    LessOrEqual = 0xE,
    Greater = 0xF,
};

Condition opposite(Condition condition) { return static_cast<Condition>(static_cast<unsigned char>(condition) ^ 1); }

// SETcc low: 0F 90+cc, then the register as ModRM's r/m.
void set_if(Xbyak::CodeGenerator& code, Condition condition, const Reg8& low) {
    code.db(0x0F);
    code.db(0x90 | static_cast<unsigned char>(condition));
    code.db(0xC0 | low.getIdx());
}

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

void Emitter::guard_test(const RecursionGuard& guard, Label& holds) {
    const Comparison* found = comparison_of(guard.comparison);
    if (found->with_zero) test(eax, eax);
    else cmp(eax, guard.value);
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
        if (branch_with_top != nullptr && top_in_eax) branch = branch_with_top;
        else if (target != nullptr) to_target(*target);  // moves, pushes and pops only: the flags survive
        else flush();
        jump_if(*this, when_true ? found->condition : opposite(found->condition), *branch);
        return true;
    }
    // The flag: -1 or 0, made with moves only between the test and setcc.
    const bool reuse = RegisterSet::has_byte_form(left.getIdx()) && !shared(a.reg);
    const int result = reuse ? left.getIdx() : allocate(true);
    const Reg32 flag(result);
    mov(flag, 0);
    const Reg8 low(result);
    set_if(*this, found->condition, low);
    neg(flag);
    if (!reuse) release(a);
    push_register(result);
    return true;
}
