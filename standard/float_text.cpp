// Floats to and from text (float_text.h).
#include "float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A reader of the standard's float syntax, which builds the same number
// in the form strtod reads: sign, digits, point, digits, e, sign, digits.
class FloatReader {
public:
    FloatReader(const char* text, std::size_t length) : text_(text), end_(text + length) {}

    std::optional<double> read(FloatSyntax syntax) {
        take_sign();
        const std::size_t whole = take_digits();
        std::size_t fraction = 0;
        if (at('.')) {
            next();
            out_ += '.';
            fraction = take_digits();
        }
        if (whole + fraction == 0) return std::nullopt;
        if (!read_exponent(syntax)) return std::nullopt;
        if (text_ != end_) return std::nullopt;
        return std::strtod(out_.c_str(), nullptr);
    }

private:
    const char* text_;
    const char* end_;
    std::string out_;

    bool at(char c) const { return text_ != end_ && *text_ == c; }
    bool at_digit() const { return text_ != end_ && *text_ >= '0' && *text_ <= '9'; }
    void next() { ++text_; }

    bool take_sign() {
        if (!at('+') && !at('-')) return false;
        out_ += *text_;
        next();
        return true;
    }
    std::size_t take_digits() {
        std::size_t count = 0;
        for (; at_digit(); next(), ++count) out_ += *text_;
        return count;
    }
    // The exponent's digits may be none: "1E" is 1.
    bool read_exponent(FloatSyntax syntax) {
        const bool e_char = at('E') || at('e') || (syntax == FloatSyntax::ToFloat && (at('D') || at('d')));
        if (e_char) next();
        if (!e_char && syntax == FloatSyntax::TextInterpreter) return false;
        if (!e_char && !at('+') && !at('-')) return true;
        out_ += 'e';
        take_sign();
        if (take_digits() == 0) out_ += '0';
        return true;
    }
};

bool blank(char c) { return c == ' ' || c == '\t'; }

// The largest count of significant digits a double can need.
constexpr std::size_t kMostDigits = 800;

}  // namespace

std::optional<double> float_from_text(const char* text, std::size_t length, FloatSyntax syntax) {
    if (syntax == FloatSyntax::ToFloat && std::all_of(text, text + length, blank)) return 0.0;
    return FloatReader(text, length).read(syntax);
}

Representation represent_float(double r, char* digits, std::size_t length) {
    const bool negative = std::signbit(r);
    if (!std::isfinite(r)) {
        const char* name = std::isnan(r) ? "nan" : "inf";
        std::memcpy(digits, name, std::min<std::size_t>(length, 3));
        if (length > 3) std::fill(digits + 3, digits + length, ' ');
        return {0, negative && !std::isnan(r), false};
    }
    const std::size_t wanted = std::clamp<std::size_t>(length, 1, kMostDigits);
    std::vector<char> text(wanted + 16);
    // d.ddde+x: the digits and the point, then the exponent of the first digit
    std::snprintf(text.data(), text.size(), "%.*e", static_cast<int>(wanted - 1), std::fabs(r));
    const char* e = std::strchr(text.data(), 'e');
    const int exponent = std::atoi(e + 1) + 1;
    std::size_t written = 0;
    for (const char* p = text.data(); p != e && written < length; ++p)
        if (*p != '.') digits[written++] = *p;
    std::fill(digits + written, digits + length, '0');
    return {exponent, negative, true};
}
