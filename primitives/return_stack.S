/*
 * Return-stack primitives.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack (top at 0(%ebp),
 * grows down, empty at R0); EAX scratch.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* >R ( x -- ) ( R: -- x ) move the top cell to the return stack */
DEFCODE TOR
    pop %eax
    lea -4(%ebp), %ebp
    mov %eax, (%ebp)
ENDCODE TOR

/* R> ( -- x ) ( R: x -- ) move the top return cell to the data stack */
DEFCODE FROMR
    pushl (%ebp)
    lea 4(%ebp), %ebp
ENDCODE FROMR

/* RSP@ ( -- addr ) the return-stack pointer */
DEFCODE RSPFETCH
    push %ebp
ENDCODE RSPFETCH

/* RSP! ( addr -- ) make addr the return-stack pointer */
DEFCODE RSPSTORE
    pop %ebp
ENDCODE RSPSTORE

/* RDROP ( -- ) ( R: x -- ) discard the top return cell */
DEFCODE RDROP
    lea 4(%ebp), %ebp
ENDCODE RDROP
