/*
 * Memory primitives: cell and byte access and byte copying.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX ECX EDX EDI
 * scratch. CMOVE borrows ESI for the source and restores IP from EDX.
 * No address is checked; cells may lie at any byte address.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* ! ( x addr -- ) store x at addr */
DEFCODE STORE
    pop %ecx
    pop %eax
    mov %eax, (%ecx)
ENDCODE STORE

/* @ ( addr -- x ) fetch the cell at addr */
DEFCODE FETCH
    pop %eax
    pushl (%eax)
ENDCODE FETCH

/* +! ( n addr -- ) add n to the cell at addr */
DEFCODE ADDSTORE
    pop %ecx
    pop %eax
    add %eax, (%ecx)
ENDCODE ADDSTORE

/* -! ( n addr -- ) subtract n from the cell at addr */
DEFCODE SUBSTORE
    pop %ecx
    pop %eax
    sub %eax, (%ecx)
ENDCODE SUBSTORE

/* C! ( c addr -- ) store the low byte of c at addr */
DEFCODE STOREBYTE
    pop %ecx
    pop %eax
    mov %al, (%ecx)
ENDCODE STOREBYTE

/* C@ ( addr -- c ) fetch the byte at addr, zero-extended */
DEFCODE FETCHBYTE
    pop %eax
    movzbl (%eax), %eax
    push %eax
ENDCODE FETCHBYTE

/* C@C! ( src dest -- src+1 dest+1 ) copy one byte, advance both */
DEFCODE CCOPY
    pop %edi
    pop %ecx
    movb (%ecx), %al
    stosb
    inc %ecx
    push %ecx
    push %edi
ENDCODE CCOPY

/* CMOVE ( src dest len -- ) copy len bytes upward, one at a time */
DEFCODE_SAVED CMOVE
    pop %ecx
    pop %edi
    pop %eax
    SAVE_MACHINE
    mov %esi, %edx
    mov %eax, %esi
    rep movsb
    mov %edx, %esi
ENDCODE CMOVE
