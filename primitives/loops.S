/*
 * Counted-loop run-time primitives.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX ECX EDX scratch.
 * A running loop keeps its limit at 4(%ebp) and its index at 0(%ebp).
 * (LOOP) and (+LOOP) read the in-line offset that follows them, counted
 * from the offset cell to the first cell of the loop body.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* (DO) ( limit index -- ) ( R: -- limit index ) start a loop */
DEFCODE PAREN_DO
    pop %eax
    pop %ecx
    lea -8(%ebp), %ebp
    mov %ecx, 4(%ebp)
    mov %eax, (%ebp)
ENDCODE PAREN_DO

/* (LOOP) ( -- ) step the index by 1; end when it equals the limit */
DEFCODE PAREN_LOOP
    mov (%ebp), %eax
    inc %eax
    cmp 4(%ebp), %eax
    je 1f
    mov %eax, (%ebp)
    add (%esi), %esi
    jmp 2f
1:  lea 8(%ebp), %ebp
    lea 4(%esi), %esi
2:
ENDCODE PAREN_LOOP

/* (+LOOP) ( n -- ) step by n; end when the step crosses limit-1|limit */
DEFCODE PAREN_PLUSLOOP
    pop %ecx
    mov (%ebp), %eax
    sub 4(%ebp), %eax
    lea (%eax,%ecx), %edx
    xor %edx, %eax
    js 1f
    PLUSLOOP_TURN
ENDCODE PAREN_PLUSLOOP

/* UNLOOP ( -- ) ( R: limit index -- ) drop the loop parameters */
DEFCODE UNLOOP
    lea 8(%ebp), %ebp
ENDCODE UNLOOP

/* I ( -- x ) copy the top return cell: the innermost loop index */
DEFCODE I
    pushl (%ebp)
ENDCODE I

/* J ( -- x ) copy the third return cell: the next outer loop index */
DEFCODE J
    pushl 8(%ebp)
ENDCODE J
