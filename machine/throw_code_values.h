/* The standard throw codes the machine itself throws, read by the
 * assembler (machine.inc) and by C++ (throw_codes.h, and the standard
 * mode's floating-point words) alike. */
#ifndef TARNWICK_THROW_CODE_VALUES_H
#define TARNWICK_THROW_CODE_VALUES_H
#define THROW_STACK_OVERFLOW          (-3)
#define THROW_STACK_UNDERFLOW         (-4)
#define THROW_RETURN_STACK_OVERFLOW   (-5)
#define THROW_RETURN_STACK_UNDERFLOW  (-6)
#define THROW_DATA_AREA_OVERFLOW      (-8)
#define THROW_INVALID_ADDRESS         (-9)
#define THROW_DIVISION_BY_ZERO        (-10)
#define THROW_RESULT_OUT_OF_RANGE     (-11)
#define THROW_UNSUPPORTED_OPERATION   (-21)
#define THROW_USER_INTERRUPT          (-28)
#define THROW_FLOAT_STACK_OVERFLOW    (-44)
#define THROW_FLOAT_STACK_UNDERFLOW   (-45)
#endif
