/*
 * Counted-loop run-time primitives.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX ECX EDX scratch.
 * A running loop keeps its index and its limit on the return stack at
 * LOOP_INDEX(%ebp) and LOOP_LIMIT(%ebp) (machine/loop_frame.h).
 * (LOOP) and (+LOOP) read the in-line offset that follows them, counted
 * from the offset cell to the first cell of the loop body.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* (DO) ( limit index -- ) ( R: -- limit index ) start a loop */
DEFCODE PAREN_DO
    pop %eax
    pop %ecx
    lea -LOOP_CELLS(%ebp), %ebp
    mov %ecx, LOOP_LIMIT(%ebp)
    mov %eax, LOOP_INDEX(%ebp)
ENDCODE PAREN_DO

/* (LOOP) ( -- ) step the index by 1; end when it equals the limit */
DEFCODE PAREN_LOOP
    mov LOOP_INDEX(%ebp), %eax
    inc %eax
    cmp LOOP_LIMIT(%ebp), %eax
    je 1f
    mov %eax, LOOP_INDEX(%ebp)
    add (%esi), %esi
    jmp 2f
1:  lea LOOP_CELLS(%ebp), %ebp
    lea 4(%esi), %esi
2:
ENDCODE PAREN_LOOP

/* (+LOOP) ( n -- ) step by n; end when the step crosses limit-1|limit */
DEFCODE PAREN_PLUSLOOP
    pop %ecx
    mov LOOP_INDEX(%ebp), %eax
    sub LOOP_LIMIT(%ebp), %eax
    lea (%eax,%ecx), %edx
    xor %edx, %eax
    js 1f
    PLUSLOOP_TURN
ENDCODE PAREN_PLUSLOOP

/* UNLOOP ( -- ) ( R: limit index -- ) drop the loop parameters */
DEFCODE UNLOOP
    lea LOOP_CELLS(%ebp), %ebp
ENDCODE UNLOOP

/* I ( -- x ) copy the top return cell: the innermost loop index */
DEFCODE I
    pushl LOOP_INDEX(%ebp)
ENDCODE I

/* J ( -- x ) copy the third return cell: the next outer loop index */
DEFCODE J
    pushl LOOP_CELLS+LOOP_INDEX(%ebp)
ENDCODE J
