/*
 * Character output: emit_byte, EMIT, TELL and the primitive .S.
 *
 * Registers: ESI IP (kept in saved_ip across host calls), ESP data stack,
 * EBP return stack; EAX EBX ECX EDX scratch.
 * Output goes straight to descriptor 1; nothing is buffered here.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* emit_byte: write the byte in AL to standard output. */
    ROUTINE emit_byte
    movb %al, emit_scratch
    HOST_ENTER
    movl $1, (%esp)
    movl $emit_scratch, 4(%esp)
    movl $1, 8(%esp)
    call host_write
    HOST_LEAVE
    ret
    END_ROUTINE emit_byte

/* EMIT ( char -- ) write the low byte of char to standard output */
DEFCODE_SAVED EMIT
    pop %eax
    SAVE_MACHINE
    call emit_byte
ENDCODE EMIT

/* TELL ( addr len -- ) write len bytes from addr to standard output */
DEFCODE_SAVED TELL
    pop %ecx
    pop %edx
    SAVE_MACHINE
    HOST_ENTER
    movl $1, (%esp)
    mov %edx, 4(%esp)
    mov %ecx, 8(%esp)
    call host_write
    HOST_LEAVE
ENDCODE TELL

/* .S ( -- ) print the data stack in signed decimal, deepest cell first */
DEFCODE_SAVED DOTS
    SAVE_MACHINE
    HOST_ENTER
    mov %ebx, (%esp)
    mov var_SZ, %eax
    mov %eax, 4(%esp)
    call print_data_stack
    HOST_LEAVE
ENDCODE DOTS
