/*
 * Script mode's machine code: its three built-in words, its ABEND and its
 * parse-error report.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. None of the routines that end the script returns.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* SCRIPT-FD ( -- fd ) the descriptor of the script, open since start-up */
DEFCODE SCRIPT_FD
    push script_file_descriptor
ENDCODE SCRIPT_FD

/* (LOAD-NESTED) ( addr len fd -- ) read the file opened as fd, named by
   addr len, after the current line; then the current file goes on */
DEFCODE_SAVED LOAD_NESTED
    SAVE_MACHINE
    HOST_ENTER
    mov 8(%ebx), %eax
    mov %eax, (%esp)
    mov 4(%ebx), %eax
    mov %eax, 4(%esp)
    mov (%ebx), %eax
    mov %eax, 8(%esp)
    call script_load_file
    HOST_LEAVE
    add $12, %esp
ENDCODE LOAD_NESTED

/* SCRIPT-ERROR ( n -- ) report THROW n at the script's line, status 1 */
DEFCODE SCRIPT_ERROR
    pop %eax
    ALIGNED_ENTER
    mov %eax, (%esp)
    call script_uncaught_throw
ENDCODE SCRIPT_ERROR

/* ABEND ( -- ) in script mode, ABEND's codeword from start-up on: the
   prelude's words run it after printing "name ?" for a name they cannot
   find; a script ends there. */
DEFCODE SCRIPT_ABEND
    ALIGNED_ENTER
    call script_abandoned
ENDCODE SCRIPT_ABEND

/*
 * report_script_parse_error: INTERPRET's parse-error report in script
 * mode. Entered from INTERPRET with EDI + ECX at the end of the word in
 * word_buffer (parse_number stopped at EDI with ECX characters left).
 */
    ROUTINE report_script_parse_error
    lea (%edi,%ecx), %eax
    sub $word_buffer, %eax
    ALIGNED_ENTER
    movl $word_buffer, (%esp)
    mov %eax, 4(%esp)
    call script_undefined_word
    END_ROUTINE report_script_parse_error
