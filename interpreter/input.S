/*
 * The input stream: next_key, KEY, reset_input and ABEND.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack. The internal
 * routines here keep ESI and EBP and may change EAX EBX ECX EDX EDI.
 *
 * next_key reads the current input (CURRKEY up to BUFFTOP) and, when it
 * is used up, the first of three sources that has more:
 *   1. the open source file in KEYFD, read in chunks of 4,096 bytes;
 *      at its end the file is closed and " LOAD-ARG " becomes the input;
 *      a read that Ctrl-C stopped closes it too, and throws -28
 *   2. the next prelude line, delivered as its text, a zero byte, a newline;
 *      at the first start line the start-up's indexed search ends
 *      (end_prelude_search, interpret.S; prelude_search.cpp)
 *   3. one console line from read_console_line; at its end the program
 *      ends through report_exit with code 10
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

#define NEWLINE 10
#define END_OF_INPUT_STATUS 10

/*
 * The routines that read a file chunk and a console line, called through
 * vectors so that a mode can put its own in their place at start-up
 * (script mode counts the script's lines and ends at the console).
 */
    .data
    .balign 4
    .globl file_chunk_reader, console_line_reader
file_chunk_reader:
    .long host_read
console_line_reader:
    .long read_console_line

    .section .rodata
    .globl loadarg_feed, loadarg_feed_end
loadarg_feed:
    .ascii " LOAD-ARG \0"
loadarg_feed_end:

/* next_key: EAX = the next byte of the merged input stream, 0 to 255. */
    ROUTINE next_key
    mov var_CURRKEY, %edx
    cmp var_BUFFTOP, %edx
    jae refill
    movzbl (%edx), %eax
    inc %edx
    mov %edx, var_CURRKEY
    ret

refill:
    mov var_KEYFD, %eax
    test %eax, %eax
    jz from_prelude
    HOST_ENTER
    mov %eax, (%esp)
    movl $keybuf, 4(%esp)
    movl $INPUT_BUFFER_SIZE, 8(%esp)
    call *file_chunk_reader
    HOST_LEAVE
    test %eax, %eax
    jle file_ended
    add $keybuf, %eax
    mov %eax, var_BUFFTOP
    movl $keybuf, var_CURRKEY
    jmp next_key

file_ended:                      /* or Ctrl-C stopped the read */
    ALIGNED_ENTER
    call interrupt_taken
    ALIGNED_LEAVE
    mov %eax, %edi               /* survives the host call */
    HOST_ENTER
    mov var_KEYFD, %eax
    mov %eax, (%esp)
    call host_close
    HOST_LEAVE
    movl $0, var_KEYFD
    test %edi, %edi
    jnz load_interrupted
    movl $loadarg_feed, var_CURRKEY
    movl $loadarg_feed_end, var_BUFFTOP
    jmp next_key

/* The load ends as an uncaught -28 would end it: the input is dropped and
   THROW runs on the machine the calling primitive recorded. */
load_interrupted:
    movl $keybuf, var_CURRKEY
    movl $keybuf, var_BUFFTOP
    mov saved_sp, %esp
    mov saved_rp, %ebp
    mov saved_ip, %esi
    mov $THROW_USER_INTERRUPT, %eax
    jmp machine_throw

from_prelude:
    mov prelude_ptr, %eax
    test %eax, %eax
    jz from_console
    cmp prelude_search_end, %eax /* the first start line: the index ends */
    jne 2f
    call end_prelude_search
2:  mov (%eax), %ecx
    test %ecx, %ecx
    jz from_console
    add $4, %eax
    mov %eax, prelude_ptr
    mov $keybuf, %edi
1:  movb (%ecx), %dl
    movb %dl, (%edi)
    inc %ecx
    inc %edi
    test %dl, %dl
    jnz 1b
    movb $NEWLINE, (%edi)
    inc %edi
    mov %edi, var_BUFFTOP
    movl $keybuf, var_CURRKEY
    jmp next_key

from_console:
    HOST_ENTER
    movl $keybuf, (%esp)
    movl $INPUT_BUFFER_SIZE, 4(%esp)
    call *console_line_reader
    HOST_LEAVE
    cmp $-1, %eax
    je console_ended
    add $keybuf, %eax
    mov %eax, var_BUFFTOP
    movl $keybuf, var_CURRKEY
    jmp next_key

console_ended:
    ALIGNED_ENTER
    movl $END_OF_INPUT_STATUS, (%esp)
    call report_exit
    END_ROUTINE next_key

/* reset_input: drop the current input and stop the prelude for good. */
    ROUTINE reset_input
    movl $keybuf, var_CURRKEY
    movl $keybuf, var_BUFFTOP
    movl $0, prelude_ptr
    cmpl $0, prelude_search_end
    je 1f
    call end_prelude_search
1:
    ret
    END_ROUTINE reset_input

/* KEY ( -- char ) the next byte of the input stream */
DEFCODE_SAVED KEY
    SAVE_MACHINE
    call next_key
    push %eax
ENDCODE KEY

/* ABEND ( -- ) drop the rest of the current input, stop the prelude */
DEFCODE_SAVED ABEND
    SAVE_MACHINE
    call reset_input
ENDCODE ABEND
