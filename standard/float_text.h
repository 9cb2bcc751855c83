// Floats to and from text, exactly: the syntax of >FLOAT and of the text
// interpreter, converted by the C library's correctly rounded strtod, and
// REPRESENT's digits from its exact printf.
#pragma once

#include <cstddef>
#include <optional>

enum class FloatSyntax {
    ToFloat,          // >FLOAT: E, e, D, d or a bare sign before the exponent, optional
    TextInterpreter,  // a number in the source: an E or e and its exponent, required
};

// The value of the text, or nothing when it is no float in that syntax.
// For >FLOAT an empty text or one of blanks only is zero.
std::optional<double> float_from_text(const char* text, std::size_t length, FloatSyntax syntax);

struct Representation {
    int exponent;   // the value is 0.d1d2... times 10 to this
    bool negative;
    bool valid;     // false for an infinity or a NaN: "inf" or "nan" instead of digits, then blanks
};

// The first length significant digits of r, rounded to nearest (ties to
// even), at digits; zeros past the last one a double can have.
Representation represent_float(double r, char* digits, std::size_t length);
