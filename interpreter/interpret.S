/*
 * The outer interpreter step INTERPRET and the parse-error report.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. INTERPRET handles one word: a found word is run (by jumping to
 * its codeword, so IP already points after INTERPRET) or compiled; any
 * other word is converted in BASE and pushed or compiled after LIT.
 * The memory map and the machine model: machine/machine.inc.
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

/* The check before each word: the last word took more than the stack
   held, or took it and pushed back over argc. */
.macro UNDERFLOW_CHECK
    cmp machine_s0, %esp
    ja repair_underflow
    mov machine_s0, %eax
    mov S0_ARGC(%eax), %eax
    cmp s0_block_copy+S0_ARGC, %eax
    jne repair_underflow
.endm

/* INTERPRET ( -- ) read one word and run, compile or push it */
DEFCODE_SAVED INTERPRET
    UNDERFLOW_CHECK
    SAVE_MACHINE
    call parse_word
    mov %eax, %ecx
    mov $word_buffer, %edi
    call find_header
    .globl interpret_found       /* a mode's INTERPRET with a search of its */
interpret_found:                 /* own goes on here: EAX header, EDI ECX word */
    test %eax, %eax
    jz interpret_number
    movzbl HEADER_FLAGS(%eax), %ebx /* the flags */
    call code_field_of
    test $F_IMMED, %bl
    jnz interpret_run
    testl $1, var_STATE
    jz interpret_run
    call compile_cell
    jmp interpret_done
interpret_run:
    jmp *(%eax)                  /* IP already points after INTERPRET */
interpret_number:                /* EDI and ECX still hold the word */
    call parse_number
    test %ecx, %ecx
    jnz interpret_parse_error
    testl $1, var_STATE
    jz interpret_push
    mov %eax, %ebx
    mov record_LIT, %eax         /* the CFA of LIT, from its word record */
    call compile_cell
    mov %ebx, %eax
    call compile_cell
    jmp interpret_done
interpret_push:
    push %eax
    jmp interpret_done
interpret_parse_error:
    call *parse_error_reporter
interpret_done:
ENDCODE INTERPRET

/*
 * repair_underflow: the last word left the data stack above S0, or took
 * its cells and pushed back over argc. Empty the stack, put back the S0
 * block (argc, argv, envp) it may have written over, and throw -4.
 * Entered by a jump from INTERPRET, with IP and EBP as they were.
 */
    ROUTINE_START repair_underflow, machine_code
    mov machine_s0, %esp
    mov %esp, var_SZ
    .irp cell, S0_ARGC, S0_ARGV, S0_ENVP
    mov s0_block_copy+\cell, %eax
    mov %eax, \cell(%esp)
    .endr
    mov $THROW_STACK_UNDERFLOW, %eax
    jmp machine_throw
    END_ROUTINE repair_underflow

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

/*
 * PRELUDE_INTERPRET: INTERPRET with find_header's answers taken from a
 * hash index (prelude_search.cpp), INTERPRET's code while the embedded
 * lines are read, up to the first start line; names longer than 31 bytes
 * (and none) go to find_header itself.
 */
    ROUTINE_START code_PRELUDE_INTERPRET, machine_saved
    UNDERFLOW_CHECK
    SAVE_MACHINE
    call parse_word
    mov %eax, %ecx
    mov $word_buffer, %edi
    lea -1(%ecx), %eax
    cmp $(F_LENMASK - 1), %eax
    ja 1f
    CALL_NAME_SEARCH prelude_find_header
    jmp interpret_found
1:  call find_header
    jmp interpret_found
    END_ROUTINE code_PRELUDE_INTERPRET

/* end_prelude_search: INTERPRET's own code again, for good, once the
   embedded lines have reached the first start line (or are dropped).
   Changes EDX. */
    ROUTINE end_prelude_search
    movl $0, prelude_search_end
    mov record_INTERPRET, %edx   /* the CFA, from its word record */
    movl $code_INTERPRET, (%edx)
    ret
    END_ROUTINE end_prelude_search
