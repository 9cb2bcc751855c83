// The standard mode's own items (CATCH and THROW, DEFER, [IF], locals,
// quotations, the number prefixes, floats) and the ending that every standard
// program has, which the fuzzer checks for.
#include <iterator>
#include <string>

#include "generator.h"

namespace program_generator {

// Numbers as the standard mode reads them: prefixes, a sign after them,
// characters, doubles; and some that are no number.
std::string Generator::standard_number() {
    static const char* const kNumbers[] = {"$1F", "$-10", "#-12", "#99", "%101", "%-1", "'a'", "'''", "123.",
                                           "-5.", "$FFFFFFFF", "$80000000", "%", "$", "#", "'ab'", "1.2.",
                                           "$G", "%2", "#A"};
    if (percent(30)) return number();
    if (percent(20)) return "'" + std::string(1, static_cast<char>(33 + below(94))) + "'";
    return kNumbers[below(std::size(kNumbers))];
}

// Floats: literals, and the float words on whatever the two stacks hold
// (underflows, bad addresses, infinities and NaNs, conversions that fail).
void Generator::float_item() {
    static const char* const kFloats[] = {"1E", "-2.5e3", "0e", "-0E", "1e308", "1e-320", "3.E+1"};
    static const char* const kWords[] = {"F+",  "F-",  "F*",     "F/",  "FDUP", "FDROP", "FSWAP", "FROT", "FSQRT",
                                         "FLN", "F.",  "FS.",    "FE.", "F>S",  "F>D",   "S>F",   "D>F",  "F@",
                                         "F!",  "SF!", "FDEPTH", "F<",  "F~",   "F**",   "FLOOR", "REPRESENT"};
    if (percent(40)) put(kFloats[below(std::size(kFloats))]);
    put(kWords[below(std::size(kWords))]);
}

// CATCH and THROW, locals, quotations, :NONAME, DEFER, [IF], EVALUATE,
// ABORT", the number prefixes and words that do not exist (-13).
void Generator::standard_item(bool in_body) {
    if (percent(10)) {
        float_item();
        return;
    }
    static const char* const kCodes[] = {"-1", "-2", "-3", "-4", "-9", "-10", "-13", "-14", "-22", "-28", "-56",
                                         "1",  "5",  "-256", "0"};
    switch (below(in_body ? 11 : 9)) {
        case 0:
            put(percent(50) ? kCodes[below(std::size(kCodes))] : number());
            put("THROW");
            break;
        case 1: put(standard_number()); break;
        case 2: put("nope-" + std::to_string(below(5))); break;
        case 3:
            if (deferred_ == 0 || percent(30)) {
                put("DEFER");
                put("D" + std::to_string(deferred_++));
            } else {
                const std::string name = "D" + std::to_string(below(static_cast<std::size_t>(deferred_)));
                put(in_body ? "[']" : "'");
                put(program_word_name());
                put("IS");
                put(name);
                if (percent(50)) put(name);
            }
            break;
        case 4:
            // on a line of its own, so that nothing is left to skip
            text_ += "\n";
            put(well_formed_number());
            put("[IF]");
            put(pick(words_.runnable));
            put("[ELSE]");
            put(number());
            put("[THEN]");
            text_ += "\n";
            break;
        case 5:
            put("S\" " + pick(words_.runnable) + " " + number() + "\"");
            put("EVALUATE");
            break;
        case 6: {
            // a quotation only inside a definition
            const bool quotation = in_body && percent(50);
            put(quotation ? "[:" : ":NONAME");
            body(1, static_cast<int>(below(4)));
            put(quotation ? ";]" : ";");
            if (long_calls_left_ > 0) {
                --long_calls_left_;
                put("CATCH");
            } else {
                put("DROP");
            }
            break;
        }
        case 7:
            put(std::string("S\" ") + (percent(50) ? "MAX-N" : "FLOORED") + "\"");
            put("ENVIRONMENT?");
            break;
        case 8:
            put(std::to_string(below(200)));
            put("ALLOCATE");
            if (percent(70)) {
                put("THROW");
                put("FREE");
            }
            put("THROW");
            break;
        case 9:
            put("{:");
            put("a");
            if (percent(50)) put("b");
            put("|");
            put("c");
            put(":}");
            put("a");
            put("TO");
            put("c");
            put("c");
            break;
        default:
            put(number());
            put("ABORT\" " + random_text(10) + "\"");
            break;
    }
}

// The end of a standard program: a line that is an error in any state
// (inside a definition, after a parenthesis left open on the line above,
// in any BASE), which ends compile state and empties the stacks, then the
// marker line, twice, as the fuzzer's Ctrl-C may drop one; now and then
// BYE after them.
std::string Generator::standard_ending() {
    const std::string marker_line = std::string("CR .( ") + kStandardMarker + ") CR\n";
    std::string ending = "\n) fuzz-reset\n" + marker_line + marker_line;
    if (percent(20)) ending += "BYE\n";
    return ending;
}

}  // namespace program_generator
