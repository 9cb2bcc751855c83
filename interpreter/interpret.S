/*
 * The outer interpreter step INTERPRET and the parse-error report.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. INTERPRET handles one word: a found word is run (by jumping to
 * its codeword, so IP already points after INTERPRET) or compiled; any
 * other word is converted in BASE and pushed or compiled after LIT.
 */
#include "machine.inc"

#define CONTEXT_MAX 40

    .section .rodata
parse_error_text:
    .ascii "PARSE ERROR: "
parse_error_text_end:
newline_text:
    .ascii "\n"

/* The parse-error report INTERPRET calls; a mode may put its own here at
   start-up. It is entered with EDI + ECX at the end of the word in
   word_buffer. */
    .data
    .balign 4
    .globl parse_error_reporter
parse_error_reporter:
    .long report_parse_error

/* INTERPRET ( -- ) read one word and run, compile or push it */
DEFCODE_SAVED INTERPRET
    cmp machine_s0, %esp         /* the last word took more than the stack held */
    ja 7f
    SAVE_MACHINE
    call parse_word
    movl $0, is_literal
    mov %eax, %ecx
    mov $word_buffer, %edi
    call find_header
    test %eax, %eax
    jz 1f
    movzbl 4(%eax), %ebx
    call code_field_of
    test $F_IMMED, %bl
    jnz 3f
    jmp 2f
1:  movl $1, is_literal
    call parse_number
    test %ecx, %ecx
    jnz 5f
    mov %eax, %ebx               /* the number */
    mov record_LIT, %eax         /* the CFA of LIT, from its word record */
2:  testl $1, var_STATE
    jz 3f
    call compile_cell
    cmpl $0, is_literal
    je 6f
    mov %ebx, %eax
    call compile_cell
    jmp 6f
3:  cmpl $0, is_literal
    jne 4f
    jmp *(%eax)
4:  push %ebx
    jmp 6f
5:  call *parse_error_reporter
    jmp 6f
7:  mov machine_s0, %esp         /* empty the stack, mend the S0 block that */
    mov %esp, var_SZ
    mov s0_block_copy, %eax      /* the underflowing word may have written */
    mov %eax, (%esp)
    mov s0_block_copy+4, %eax
    mov %eax, 4(%esp)
    mov s0_block_copy+8, %eax
    mov %eax, 8(%esp)
    mov $-4, %eax
    jmp machine_throw
6:
ENDCODE INTERPRET

/*
 * report_parse_error: "PARSE ERROR: ", the last 40 bytes of the current
 * input up to CURRKEY and a newline on standard error; then reset_input.
 */
    ROUTINE report_parse_error
    mov var_CURRKEY, %ecx
    mov $keybuf, %edx
    cmp $loadarg_feed, %ecx
    jb 1f
    cmp $loadarg_feed_end, %ecx
    ja 1f
    mov $loadarg_feed, %edx
1:  mov %ecx, %eax
    sub %edx, %eax
    jae 2f
    xor %eax, %eax               /* CURRKEY below the start: no context */
2:  cmp $CONTEXT_MAX, %eax
    jbe 3f
    lea -CONTEXT_MAX(%ecx), %edx
    mov $CONTEXT_MAX, %eax
3:  mov %eax, %edi               /* context length */
    push %edx                    /* context start */
    HOST_ENTER
    movl $2, (%esp)
    movl $parse_error_text, 4(%esp)
    movl $(parse_error_text_end - parse_error_text), 8(%esp)
    call host_write
    movl $2, (%esp)
    mov (%ebx), %eax
    mov %eax, 4(%esp)
    mov %edi, 8(%esp)
    call host_write
    movl $2, (%esp)
    movl $newline_text, 4(%esp)
    movl $1, 8(%esp)
    call host_write
    HOST_LEAVE
    pop %edx
    call reset_input
    ret
    END_ROUTINE report_parse_error
