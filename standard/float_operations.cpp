// The numbered floating-point operations of (HOST-FLOAT-OP)
// (float_operations.h): the floating-point stack as standard/float.S
// keeps it, the C library's functions, the conversions to integers.
#include "float_operations.h"

#include <cmath>
#include <cstring>

#include "float_stack.h"
#include "float_text.h"
#include "throw_code_values.h"

namespace {

using Cell = std::uint32_t;

constexpr int kUnderflow = THROW_FLOAT_STACK_UNDERFLOW;
constexpr int kOverflow = THROW_FLOAT_STACK_OVERFLOW;
constexpr int kOutOfRange = THROW_RESULT_OUT_OF_RANGE;

// The unit's control word for the words: 53-bit significands, so that
// each operation rounds once, as IEEE doubles do; rounding to nearest;
// every exception masked, so that they give infinities and NaNs.
constexpr unsigned short kDoubleMode = 0x027F;
// The C library's functions are written for 64-bit significands.
constexpr unsigned short kExtendedMode = 0x037F;

unsigned short control_word() {
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void set_control_word(unsigned short word) { asm volatile("fldcw %0" : : "m"(word)); }

// The extended mode while a C library function runs.
class ExtendedPrecision {
public:
    ExtendedPrecision() : saved_(control_word()) { set_control_word(kExtendedMode); }
    ~ExtendedPrecision() { set_control_word(saved_); }
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

private:
    unsigned short saved_;
};

// The floating-point stack: doubles growing down to float_stack, the top
// one at var_FSP.
class FloatStack {
public:
    std::size_t depth() const { return (reinterpret_cast<Cell>(float_stack_end) - var_FSP) / 8; }
    bool holds(std::size_t n) const { return var_FSP >= reinterpret_cast<Cell>(float_stack) && depth() >= n; }
    bool has_room() const { return var_FSP >= reinterpret_cast<Cell>(float_stack) + 8; }
    double pop() {
        double r;
        std::memcpy(&r, reinterpret_cast<const void*>(var_FSP), sizeof r);
        var_FSP += 8;
        return r;
    }
    void push(double r) {
        var_FSP -= 8;
        std::memcpy(reinterpret_cast<void*>(var_FSP), &r, sizeof r);
    }
};

double (*const kUnary[])(double) = {
    [](double r) { return std::sin(r); },   [](double r) { return std::cos(r); },
    [](double r) { return std::tan(r); },   [](double r) { return std::asin(r); },
    [](double r) { return std::acos(r); },  [](double r) { return std::atan(r); },
    [](double r) { return std::exp(r); },   [](double r) { return std::expm1(r); },
    [](double r) { return std::log(r); },   [](double r) { return std::log1p(r); },
    [](double r) { return std::log10(r); }, [](double r) { return std::pow(10.0, r); },
    [](double r) { return std::sinh(r); },  [](double r) { return std::cosh(r); },
    [](double r) { return std::tanh(r); },  [](double r) { return std::asinh(r); },
    [](double r) { return std::acosh(r); }, [](double r) { return std::atanh(r); },
};

int unary(FloatStack& stack, double (*function)(double)) {
    if (!stack.holds(1)) return kUnderflow;
    const ExtendedPrecision extended;
    stack.push(function(stack.pop()));
    return 0;
}

int rounding(FloatStack& stack, int operation) {
    if (!stack.holds(1)) return kUnderflow;
    const double r = stack.pop();
    stack.push(operation == kFloatFloor ? std::floor(r) : operation == kFloatRound ? std::nearbyint(r) : std::trunc(r));
    return 0;
}

int binary(FloatStack& stack, int operation) {
    if (!stack.holds(2)) return kUnderflow;
    const ExtendedPrecision extended;
    const double r2 = stack.pop();
    const double r1 = stack.pop();
    stack.push(operation == kFloatArcTangent2 ? std::atan2(r1, r2) : std::pow(r1, r2));
    return 0;
}

// The greater (or lesser) of two floats; of two zeros the one of that
// sign, of a NaN and a number the number.
int extreme(FloatStack& stack, bool greatest) {
    if (!stack.holds(2)) return kUnderflow;
    const double r2 = stack.pop();
    const double r1 = stack.pop();
    double r = r1;
    if (std::isnan(r1)) r = r2;
    else if (std::isnan(r2)) r = r1;
    else if (r1 == r2) r = std::signbit(r1) == greatest ? r2 : r1;
    else r = (r2 > r1) == greatest ? r2 : r1;
    stack.push(r);
    return 0;
}

int sine_cosine(FloatStack& stack) {
    if (!stack.holds(1)) return kUnderflow;
    if (!stack.has_room()) return kOverflow;
    const ExtendedPrecision extended;
    const double r = stack.pop();
    stack.push(std::sin(r));
    stack.push(std::cos(r));
    return 0;
}

// Toward zero; a float outside the integers of the width (an infinity,
// a NaN) cannot be converted.
int to_integer(FloatStack& stack, Cell* args, bool double_cell) {
    if (!stack.holds(1)) return kUnderflow;
    const double r = std::trunc(stack.pop());
    const double limit = double_cell ? 9223372036854775808.0 : 2147483648.0;
    if (!(r >= -limit && r < limit)) return kOutOfRange;
    const auto n = static_cast<std::int64_t>(r);
    if (!double_cell) {
        args[0] = static_cast<Cell>(n);
        return 0;
    }
    args[1] = static_cast<Cell>(n);
    args[0] = static_cast<Cell>(static_cast<std::uint64_t>(n) >> 32);
    return 0;
}

int from_text(FloatStack& stack, Cell* args, FloatSyntax syntax) {
    const auto r = float_from_text(reinterpret_cast<const char*>(args[1]), args[0], syntax);
    args[1] = 0;
    if (!r) return 0;
    if (!stack.has_room()) return kOverflow;
    stack.push(*r);
    args[1] = static_cast<Cell>(-1);
    return 0;
}

int represent(FloatStack& stack, Cell* args) {
    if (!stack.holds(1)) return kUnderflow;
    const Representation shown = represent_float(stack.pop(), reinterpret_cast<char*>(args[2]), args[1]);
    args[2] = static_cast<Cell>(shown.exponent);
    args[1] = shown.negative ? static_cast<Cell>(-1) : 0;
    args[0] = shown.valid ? static_cast<Cell>(-1) : 0;
    return 0;
}

}  // namespace

extern "C" int standard_float_operation(Cell* args, int operation) {
    FloatStack stack;
    switch (operation) {
        case kFloatStart:
            set_control_word(kDoubleMode);
            return 0;
        case kFloatToDouble:
        case kFloatToSingle:
            return to_integer(stack, args, operation == kFloatToDouble);
        case kFloatFloor:
        case kFloatRound:
        case kFloatTruncate:
            return rounding(stack, operation);
        case kFloatArcTangent2:
        case kFloatPower:
            return binary(stack, operation);
        case kFloatSineCosine:
            return sine_cosine(stack);
        case kFloatFromText:
            return from_text(stack, args, FloatSyntax::ToFloat);
        case kFloatFromNumber:
            return from_text(stack, args, FloatSyntax::TextInterpreter);
        case kFloatRepresent:
            return represent(stack, args);
        case kFloatMax:
        case kFloatMin:
            return extreme(stack, operation == kFloatMax);
        default:
            if (operation >= kFloatSine && operation <= kFloatArcTanh) return unary(stack, kUnary[operation - kFloatSine]);
            return kOutOfRange;
    }
}
