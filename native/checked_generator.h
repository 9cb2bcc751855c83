// The code generator the emitter lays code down with: xbyak's, with every
// instruction that may take a memory operand looked at first. With the
// check on (TARNWICK_CHECK_POINTS in the environment; the native case
// tests run with it), one whose memory operand may fault must have a
// point of the stack map of its own right at it (Emitter::may_fault lays
// them down), or its word stays threaded and the miss is reported on
// stderr. The rules are checked_generator.cpp's.
#pragma once

#include <type_traits>
#include <utility>

#include <xbyak/xbyak.h>

#include "word_record.h"

class CheckedGenerator : public Xbyak::CodeGenerator {
public:
    CheckedGenerator(std::size_t room, void* at) : CodeGenerator(room, at) {}

protected:
    // The next instruction's memory operand is one that cannot fault,
    // though the rules would not tell (a header the code knows, a
    // return-stack cell the word holds).
    void cannot_fault() { cannot_fault_ = true; }
    // A point of the stack map was laid down here for the next instruction.
    void note_fault_point() { fault_point_at_ = reinterpret_cast<Cell>(getCurr()); }

// These hide the generator's own mnemonics of the same name. written:
// the first operand, if it is memory, is written (xchg: both are).
#define TARNWICK_LOOKED_AT(name, first_written, rest_written)              \
    template <typename... Operands>                                         \
    void name(Operands&&... operands) {                                     \
        look_at(first_written, rest_written, operands...);                  \
        Xbyak::CodeGenerator::name(std::forward<Operands>(operands)...);    \
    }
    TARNWICK_LOOKED_AT(mov, true, false)
    TARNWICK_LOOKED_AT(movzx, false, false)
    TARNWICK_LOOKED_AT(add, true, false)
    TARNWICK_LOOKED_AT(sub, true, false)
    TARNWICK_LOOKED_AT(adc, true, false)
    TARNWICK_LOOKED_AT(sbb, true, false)
    TARNWICK_LOOKED_AT(and_, true, false)
    TARNWICK_LOOKED_AT(or_, true, false)
    TARNWICK_LOOKED_AT(xor_, true, false)
    TARNWICK_LOOKED_AT(cmp, false, false)
    TARNWICK_LOOKED_AT(test, false, false)
    TARNWICK_LOOKED_AT(inc, true, false)
    TARNWICK_LOOKED_AT(dec, true, false)
    TARNWICK_LOOKED_AT(neg, true, false)
    TARNWICK_LOOKED_AT(not_, true, false)
    TARNWICK_LOOKED_AT(imul, false, false)
    TARNWICK_LOOKED_AT(mul, false, false)
    TARNWICK_LOOKED_AT(shl, true, false)
    TARNWICK_LOOKED_AT(sar, true, false)
    TARNWICK_LOOKED_AT(xchg, true, true)
    TARNWICK_LOOKED_AT(push, false, false)
    TARNWICK_LOOKED_AT(pop, true, false)
    TARNWICK_LOOKED_AT(jmp, false, false)
    TARNWICK_LOOKED_AT(call, false, false)
#undef TARNWICK_LOOKED_AT

private:
    template <typename First, typename... Rest>
    void look_at(bool first_written, bool rest_written, const First& first, const Rest&... rest) {
        if constexpr (std::is_same_v<First, Xbyak::Address>) check_point(first, first_written);
        if constexpr (sizeof...(Rest) != 0) look_at(rest_written, rest_written, rest...);
    }
    void check_point(const Xbyak::Address& operand, bool written);
    bool cannot_fault_ = false;
    Cell fault_point_at_ = 0;  // where the last point for an instruction was laid down
};
