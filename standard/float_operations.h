// The floating-point operations that the x87 words of standard/float.S
// leave to the host: the functions of the C library, the conversions to
// integers, and the conversions between floats and text, all behind one
// service handle ((HOST-FLOAT-OP)) chosen by number, as the file
// operations are (standard/lib/08-float.fs names them).
//
// Each takes its cells from the data stack at args (args[0] the top) and
// writes its results over them; floats come from and go to the
// floating-point stack. The result is 0, or the THROW code: -45 for too
// few floats, -44 for no room, -11 for a float no integer can hold.
#pragma once

#include <cstdint>

enum FloatOperation {
    kFloatStart,        // ( )                  the x87 unit's mode for the words
    kFloatToDouble,     // ( 0 0 -- lo hi )     F>D, toward zero
    kFloatToSingle,     // ( 0 -- n )           F>S, toward zero
    kFloatFloor,        // F: r -- r'
    kFloatRound,        // F: r -- r'            to nearest, ties to even
    kFloatTruncate,     // F: r -- r'
    kFloatSine,         // FSIN and the other functions of one float
    kFloatCosine,
    kFloatTangent,
    kFloatArcSine,
    kFloatArcCosine,
    kFloatArcTangent,
    kFloatExp,
    kFloatExpMinusOne,
    kFloatLn,
    kFloatLnPlusOne,
    kFloatLog,
    kFloatAntiLog,
    kFloatSinh,
    kFloatCosh,
    kFloatTanh,
    kFloatArcSinh,
    kFloatArcCosh,
    kFloatArcTanh,
    kFloatArcTangent2,  // F: y x -- r
    kFloatPower,        // F: r1 r2 -- r1^r2
    kFloatSineCosine,   // F: r -- sin cos
    kFloatFromText,     // ( addr u -- flag u ) >FLOAT: flag true and F: r
    kFloatFromNumber,   // ( addr u -- flag u ) the text interpreter's syntax
    kFloatRepresent,    // ( addr u 0 -- n flag1 flag2 ) REPRESENT
    kFloatMax,          // F: r1 r2 -- r3       +0 above -0; a NaN loses
    kFloatMin,          // F: r1 r2 -- r3       -0 below +0; a NaN loses
};

extern "C" int standard_float_operation(std::uint32_t* args, int operation);
