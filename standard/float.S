/*
 * The floating-point words of the standard mode that run on the x87 unit
 * itself (machine/mode_words.def): the floating-point stack, its moves,
 * fetches and stores, the four operations, square root, sign changes,
 * comparisons and the conversions from integers. The functions and the
 * conversions to and from text are host helpers (float_operations.cpp).
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDI,
 * XMM0-XMM2 scratch; EDX holds the floating-point stack pointer
 * (var_FSP) inside a word. Every word here but the variable and the constants lives in
 * machine_saved and starts with SAVE_MACHINE, so that a fault (a fetch
 * from a bad address) resumes from that record; the section also keeps
 * the native translator from copying them, since they jump to the
 * shared throws below.
 *
 * The floating-point stack: FLOAT_DEPTH doubles (8 bytes each, IEEE 754
 * binary64) from float_stack to float_stack_end, growing down; var_FSP
 * is the address of the top one, float_stack_end when it is empty. A
 * word checks the depth it needs and the room it takes before it changes
 * anything: too few is -45, too many -44. Floats move through integer
 * registers or whole through XMM0-XMM2 (moves only, never arithmetic; a
 * signalling NaN stays as it is either way), and the x87 register stack
 * is empty again before any instruction that can fault: no fault leaves a
 * value on it. The unit works with 53-bit significands, rounding to
 * nearest, every exception masked (host operation 0, kFloatStart, sets
 * it when the library starts, and again after the image point of
 * standard/lib/99-start.fs, which a start from the image runs;
 * native/float_cache.cpp keeps results on the unit in this mode).
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

#define FLOAT_DEPTH 1024        /* FLOATING-STACK in standard/lib/01-core.fs */

    .bss
    .balign 8
    .globl float_stack, float_stack_end
float_stack:
    .fill FLOAT_DEPTH, 8, 0
float_stack_end:
single_scratch:
    .fill 1, 8, 0

    .section .rodata
    .globl float_scale_down, float_scale_up  /* native/float_cache.cpp's F* and F/ too */
    .balign 16
/* 2^-15360 and 2^15360 as 80-bit floats. A product or quotient is formed
   scaled down by the first, so that one whose double would be subnormal
   is rounded once, where the unit's own (wider) range also makes it a
   denormal, with the bits a double has there; the second scales it
   back, exactly. Sums, differences and square roots need no such care:
   a subnormal sum is exact, a square root never subnormal. */
float_scale_down:
    .quad 0x8000000000000000
    .word 0x03FF
    .balign 16
float_scale_up:
    .quad 0x8000000000000000
    .word 0x7BFF

/* EDX = the floating-point stack pointer; -45 unless it holds n floats,
   -44 unless there is room for m more. */
.macro FLOATS in, room=0
    SAVE_MACHINE
    mov var_FSP, %edx
    .if \in
    lea 8*\in(%edx), %ecx
    cmp $float_stack_end, %ecx
    ja float_underflow
    .endif
    .if \room
    lea -8*\room(%edx), %ecx
    cmp $float_stack, %ecx
    jb float_overflow
    .endif
.endm

/* Copy the float at offset from(EDX) to offset to(EDX) as one 64-bit
   move through an XMM register (a move, no arithmetic: every bit pattern
   stays, a signalling NaN's too): a float written as two 32-bit halves
   and then read whole by F+ or F* waits for both writes to reach the
   cache, a whole one is forwarded; FILD and FISTP, which did the same,
   take several times as long. */
.macro FMOVE from, to
    movq \from(%edx), %xmm0
    movq %xmm0, \to(%edx)
.endm

/* Push the flag of the last FUCOMIP: true when its first operand was
   above the second (false for a NaN). Changes EAX. */
.macro PUSH_FLAG_IF_ABOVE
    seta %al
    movzbl %al, %eax
    neg %eax
    push %eax
.endm

/* Move the floating-point stack pointer by n floats (down for a push). */
.macro FSP_BY n
    lea 8*\n(%edx), %edx
    mov %edx, var_FSP
.endm

    ROUTINE float_underflow
    mov $THROW_FLOAT_STACK_UNDERFLOW, %eax
    jmp machine_throw
    END_ROUTINE float_underflow

    ROUTINE float_overflow
    mov $THROW_FLOAT_STACK_OVERFLOW, %eax
    jmp machine_throw
    END_ROUTINE float_overflow

/* (FSP) ( -- addr ) the floating-point stack pointer's cell */
DEFVAR FSP, float_stack_end

/* (FSP0) ( -- addr ) the floating-point stack pointer when the stack is empty */
DEFCONST FSP0, float_stack_end

/* FDEPTH ( -- n ) the number of floats on the floating-point stack */
DEFCODE_SAVED FDEPTH
    SAVE_MACHINE
    mov $float_stack_end, %eax
    sub var_FSP, %eax
    sar $3, %eax
    push %eax
ENDCODE FDEPTH

/* FDROP ( F: r -- ) drop the top float */
DEFCODE_SAVED FDROP
    FLOATS 1
    FSP_BY 1
ENDCODE FDROP

/* FDUP ( F: r -- r r ) a copy of the top float */
DEFCODE_SAVED FDUP
    FLOATS 1, 1
    FMOVE 0, -8
    FSP_BY -1
ENDCODE FDUP

/* FOVER ( F: r1 r2 -- r1 r2 r1 ) a copy of the second float */
DEFCODE_SAVED FOVER
    FLOATS 2, 1
    FMOVE 8, -8
    FSP_BY -1
ENDCODE FOVER

/* FSWAP ( F: r1 r2 -- r2 r1 ) exchange the top two floats */
DEFCODE_SAVED FSWAP
    FLOATS 2
    movq 8(%edx), %xmm0
    movq (%edx), %xmm1
    movq %xmm1, 8(%edx)
    movq %xmm0, (%edx)
ENDCODE FSWAP

/* FROT ( F: r1 r2 r3 -- r2 r3 r1 ) the third float to the top */
DEFCODE_SAVED FROT
    FLOATS 3
    movq 16(%edx), %xmm0
    movq 8(%edx), %xmm1
    movq (%edx), %xmm2
    movq %xmm2, 8(%edx)
    movq %xmm1, 16(%edx)
    movq %xmm0, (%edx)
ENDCODE FROT

/* F-ROT ( F: r1 r2 r3 -- r3 r1 r2 ) the top float to the third place (gforth's word) */
DEFCODE_SAVED FMINUSROT
    FLOATS 3
    movq 16(%edx), %xmm0
    movq 8(%edx), %xmm1
    movq (%edx), %xmm2
    movq %xmm2, 16(%edx)
    movq %xmm1, (%edx)
    movq %xmm0, 8(%edx)
ENDCODE FMINUSROT

/* FPICK ( u -- ) ( F: ru ... r0 -- ru ... r0 ru ) a copy of the float u below the top */
DEFCODE_SAVED FPICK
    FLOATS 0, 1
    mov (%esp), %eax
    cmp $FLOAT_DEPTH, %eax
    jae float_underflow
    lea 8(%edx,%eax,8), %ecx
    cmp $float_stack_end, %ecx
    ja float_underflow
    pop %eax
    movq (%edx,%eax,8), %xmm0
    movq %xmm0, -8(%edx)
    FSP_BY -1
ENDCODE FPICK

/* F@ ( addr -- ) ( F: -- r ) the float at addr */
DEFCODE_SAVED FFETCH
    FLOATS 0, 1
    mov (%esp), %ebx
    movq (%ebx), %xmm0    /* a fault here has changed nothing */
    pop %ebx
    movq %xmm0, -8(%edx)
    FSP_BY -1
ENDCODE FFETCH

/* F! ( addr -- ) ( F: r -- ) store r at addr */
DEFCODE_SAVED FSTORE
    FLOATS 1
    mov (%esp), %ebx
    mov (%edx), %eax
    mov 4(%edx), %ecx
    mov %eax, (%ebx)
    mov %ecx, 4(%ebx)
    pop %ebx
    FSP_BY 1
ENDCODE FSTORE

/* SF@ ( addr -- ) ( F: -- r ) the 32-bit float at addr, widened */
DEFCODE_SAVED SFFETCH
    FLOATS 0, 1
    mov (%esp), %ebx
    flds (%ebx)
    pop %ebx
    fstpl -8(%edx)
    FSP_BY -1
ENDCODE SFFETCH

/* SF! ( addr -- ) ( F: r -- ) store r at addr as a 32-bit float, rounded to nearest */
DEFCODE_SAVED SFSTORE
    FLOATS 1
    fldl (%edx)
    fstps single_scratch
    mov single_scratch, %eax
    mov (%esp), %ebx
    mov %eax, (%ebx)
    pop %ebx
    FSP_BY 1
ENDCODE SFSTORE

/* F+ ( F: r1 r2 -- r1+r2 ) the sum, rounded to nearest */
DEFCODE_SAVED FPLUS
    FLOATS 2
    fldl 8(%edx)
    faddl (%edx)
    fstpl 8(%edx)
    FSP_BY 1
ENDCODE FPLUS

/* F- ( F: r1 r2 -- r1-r2 ) the difference, rounded to nearest */
DEFCODE_SAVED FMINUS
    FLOATS 2
    fldl 8(%edx)
    fsubl (%edx)
    fstpl 8(%edx)
    FSP_BY 1
ENDCODE FMINUS

/* F* ( F: r1 r2 -- r1*r2 ) the product, rounded to nearest, also where it is subnormal */
DEFCODE_SAVED FSTAR
    FLOATS 2
    fldt float_scale_down
    fmull 8(%edx)
    fmull (%edx)
    fldt float_scale_up
    fmulp
    fstpl 8(%edx)
    FSP_BY 1
ENDCODE FSTAR

/* F/ ( F: r1 r2 -- r1/r2 ) the quotient, rounded to nearest; a zero r2 gives an infinity (or a NaN for 0/0) */
DEFCODE_SAVED FSLASH
    FLOATS 2
    fldt float_scale_down
    fmull 8(%edx)
    fdivl (%edx)
    fldt float_scale_up
    fmulp
    fstpl 8(%edx)
    FSP_BY 1
ENDCODE FSLASH

/* FSQRT ( F: r -- sqrt(r) ) a NaN for r below zero; -0 stays -0 */
DEFCODE_SAVED FSQRT
    FLOATS 1
    fldl (%edx)
    fsqrt
    fstpl (%edx)
ENDCODE FSQRT

/* FNEGATE ( F: r -- -r ) the sign bit flipped, for zeros and NaNs too */
DEFCODE_SAVED FNEGATE
    FLOATS 1
    xorl $0x80000000, 4(%edx)
ENDCODE FNEGATE

/* FABS ( F: r -- |r| ) the sign bit cleared */
DEFCODE_SAVED FABS
    FLOATS 1
    andl $0x7FFFFFFF, 4(%edx)
ENDCODE FABS

/* F0= ( -- flag ) ( F: r -- ) true for +0 and -0 */
DEFCODE_SAVED FZEROEQ
    FLOATS 1
    mov 4(%edx), %eax
    and $0x7FFFFFFF, %eax
    or (%edx), %eax
    sub $1, %eax
    sbb %eax, %eax
    push %eax
    FSP_BY 1
ENDCODE FZEROEQ

/* F0< ( -- flag ) ( F: r -- ) true when r is below zero (not -0, not a NaN) */
DEFCODE_SAVED FZEROLESS
    FLOATS 1
    fldl (%edx)
    fldz
    fucomip %st(1), %st
    fstp %st(0)
    PUSH_FLAG_IF_ABOVE
    FSP_BY 1
ENDCODE FZEROLESS

/* F< ( -- flag ) ( F: r1 r2 -- ) true when r1 is below r2 (false for a NaN) */
DEFCODE_SAVED FLESS
    FLOATS 2
    fldl 8(%edx)
    fldl (%edx)
    fucomip %st(1), %st
    fstp %st(0)
    PUSH_FLAG_IF_ABOVE
    FSP_BY 2
ENDCODE FLESS

/* F= ( -- flag ) ( F: r1 r2 -- ) true when r1 equals r2 (-0 equals +0, a NaN nothing) */
DEFCODE_SAVED FEQUAL
    FLOATS 2
    fldl 8(%edx)
    fldl (%edx)
    fucomip %st(1), %st
    fstp %st(0)
    sete %al
    setnp %cl
    and %cl, %al
    movzbl %al, %eax
    neg %eax
    push %eax
    FSP_BY 2
ENDCODE FEQUAL

/* S>F ( n -- ) ( F: -- r ) n as a float, exactly */
DEFCODE_SAVED STOF
    FLOATS 0, 1
    fildl (%esp)
    pop %eax
    fstpl -8(%edx)
    FSP_BY -1
ENDCODE STOF

/* D>F ( d -- ) ( F: -- r ) rounded to nearest beyond 2^53 */
DEFCODE_SAVED DTOF
    FLOATS 0, 1
    mov (%esp), %eax
    mov 4(%esp), %ecx
    mov %ecx, (%esp)
    mov %eax, 4(%esp)
    fildll (%esp)
    lea 8(%esp), %esp
    fstpl -8(%edx)
    FSP_BY -1
ENDCODE DTOF

/* (FLIT) ( lo hi -- ) ( F: -- r ) the float whose two cells are lo and hi, as FLITERAL compiles it */
DEFCODE_SAVED FLIT
    FLOATS 0, 1
    pop %eax
    pop %ecx
    mov %ecx, -8(%edx)
    mov %eax, -4(%edx)
    FSP_BY -1
ENDCODE FLIT

/* (HOST-FLOAT-OP) ( -- handle ) the service of the floating-point operations: arguments, operation (float_operations.cpp) */
DEFCONST HOST_FLOAT_OP, standard_float_operation
