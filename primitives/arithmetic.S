/*
 * Arithmetic, comparison and logic primitives.
 *
 * Registers: ESI IP, ESP data stack (top at (%esp)), EBP return stack;
 * EAX ECX EDX scratch. Each routine is at most 13 bytes of straight-line
 * code before its own NEXT (tests/primitive_code.sh checks that). Arithmetic wraps modulo 2^32; comparisons
 * give -1 or 0.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* 1+ ( n -- n+1 ) */
DEFCODE INCR
    incl (%esp)
ENDCODE INCR

/* 1- ( n -- n-1 ) */
DEFCODE DECR
    decl (%esp)
ENDCODE DECR

/* 4+ ( n -- n+4 ) add the size of a cell */
DEFCODE INCR4
    addl $4, (%esp)
ENDCODE INCR4

/* 4- ( n -- n-4 ) */
DEFCODE DECR4
    subl $4, (%esp)
ENDCODE DECR4

/* + ( a b -- a+b ) */
DEFCODE ADD
    pop %eax
    add %eax, (%esp)
ENDCODE ADD

/* - ( a b -- a-b ) */
DEFCODE SUB
    pop %eax
    sub %eax, (%esp)
ENDCODE SUB

/* * ( a b -- a*b ) low 32 bits of the product */
DEFCODE MUL
    pop %eax
    pop %ecx
    imul %ecx, %eax
    push %eax
ENDCODE MUL

/* /MOD ( n1 n2 -- rem quot ) signed division truncated toward zero */
DEFCODE DIVMOD
    pop %ecx
    pop %eax
    cltd
    idiv %ecx
    push %edx
    push %eax
ENDCODE DIVMOD

/* U/MOD ( u1 u2 -- urem uquot ) unsigned division */
DEFCODE UDIVMOD
    pop %ecx
    pop %eax
    xor %edx, %edx
    div %ecx
    push %edx
    push %eax
ENDCODE UDIVMOD

/* Two-operand comparison: ( a b -- flag ), flag -1 when a <cc> b holds. */
.macro COMPARE label, setcc
DEFCODE \label
    pop %eax
    pop %ecx
    xor %edx, %edx
    cmp %eax, %ecx
    \setcc %dl
    neg %edx
    push %edx
ENDCODE \label
.endm

/* Comparison with zero: ( n -- flag ). */
.macro COMPARE_ZERO label, setcc
DEFCODE \label
    pop %eax
    xor %edx, %edx
    test %eax, %eax
    \setcc %dl
    neg %edx
    push %edx
ENDCODE \label
.endm

/* = ( a b -- flag ) a equals b */
COMPARE EQU, sete
/* <> ( a b -- flag ) a differs from b */
COMPARE NEQU, setne
/* < ( a b -- flag ) a less than b, signed */
COMPARE LT, setl
/* > ( a b -- flag ) a greater than b, signed */
COMPARE GT, setg
/* <= ( a b -- flag ) a at most b, signed */
COMPARE LE, setle
/* >= ( a b -- flag ) a at least b, signed */
COMPARE GE, setge
/* 0= ( n -- flag ) n is zero */
COMPARE_ZERO ZEQU, sete
/* 0<> ( n -- flag ) n is not zero */
COMPARE_ZERO ZNEQU, setne
/* 0< ( n -- flag ) n is negative */
COMPARE_ZERO ZLT, setl
/* 0> ( n -- flag ) n is positive */
COMPARE_ZERO ZGT, setg
/* 0<= ( n -- flag ) n is zero or negative */
COMPARE_ZERO ZLE, setle
/* 0>= ( n -- flag ) n is zero or positive */
COMPARE_ZERO ZGE, setge

/* AND ( a b -- a&b ) */
DEFCODE AND
    pop %eax
    and %eax, (%esp)
ENDCODE AND

/* OR ( a b -- a|b ) */
DEFCODE OR
    pop %eax
    or %eax, (%esp)
ENDCODE OR

/* XOR ( a b -- a^b ) */
DEFCODE XOR
    pop %eax
    xor %eax, (%esp)
ENDCODE XOR

/* INVERT ( a -- ~a ) complement every bit */
DEFCODE INVERT
    notl (%esp)
ENDCODE INVERT

/* 2* ( n -- n*2 ) shift left one bit */
DEFCODE TWOMUL
    shll (%esp)
ENDCODE TWOMUL

/* 2/ ( n -- n/2 ) arithmetic shift right one bit */
DEFCODE TWODIV
    sarl (%esp)
ENDCODE TWODIV
