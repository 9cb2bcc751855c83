/*
 * Stack primitives and the data-stack pointer words.
 *
 * Registers: ESI IP, ESP data stack (top at (%esp)), EBP return stack;
 * EAX ECX EDX EBX scratch. Each routine is straight-line code ending in
 * its own NEXT, so INLINE can copy it; those of DROP to ?DUP take at most
 * 13 bytes before it (tests/primitive_code.sh checks both).
 * ROT is ( a b c -- c a b ) and -ROT ( a b c -- b c a ) in this system.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* DROP ( x -- ) discard the top cell */
DEFCODE DROP
    pop %eax
ENDCODE DROP

/* SWAP ( a b -- b a ) exchange the two top cells */
DEFCODE SWAP
    pop %eax
    pop %ecx
    push %eax
    push %ecx
ENDCODE SWAP

/* DUP ( a -- a a ) copy the top cell */
DEFCODE DUP
    pushl (%esp)
ENDCODE DUP

/* OVER ( a b -- a b a ) copy the second cell */
DEFCODE OVER
    pushl 4(%esp)
ENDCODE OVER

/* ROT ( a b c -- c a b ) bury the top cell under the next two */
DEFCODE ROT
    pop %eax
    pop %ecx
    pop %edx
    push %eax
    push %edx
    push %ecx
ENDCODE ROT

/* -ROT ( a b c -- b c a ) fetch the third cell up to the top */
DEFCODE NROT
    pop %eax
    pop %ecx
    pop %edx
    push %ecx
    push %eax
    push %edx
ENDCODE NROT

/* 2DROP ( a b -- ) discard two cells */
DEFCODE TWODROP
    lea 8(%esp), %esp
ENDCODE TWODROP

/* 2DUP ( a b -- a b a b ) copy the top pair */
DEFCODE TWODUP
    mov (%esp), %eax
    mov 4(%esp), %ecx
    push %ecx
    push %eax
ENDCODE TWODUP

/* 2SWAP ( x1 x2 x3 x4 -- x3 x4 x1 x2 ) exchange the two top pairs */
DEFCODE TWOSWAP
    pop %eax
    pop %ecx
    pop %edx
    pop %ebx
    push %ecx
    push %eax
    push %ebx
    push %edx
ENDCODE TWOSWAP

/* ?DUP ( x -- x x | 0 -- 0 ) copy the top cell unless it is zero */
DEFCODE QDUP
    mov (%esp), %eax
    test %eax, %eax
    jz 1f
    push %eax
1:
ENDCODE QDUP

/* DSP@ ( -- addr ) the data-stack pointer before DSP@ ran */
DEFCODE DSPFETCH
    mov %esp, %eax
    push %eax
ENDCODE DSPFETCH

/* DSP! ( addr -- ) make addr the data-stack pointer */
DEFCODE DSPSTORE
    pop %esp
ENDCODE DSPSTORE

/* DROPALL ( any -- ) empty the data stack */
DEFCODE DROPALL
    mov var_SZ, %esp
ENDCODE DROPALL
