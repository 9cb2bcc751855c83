/*
 * Script mode's machine code: its two built-in words, its ABEND and its
 * parse-error report.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. None of the routines that end the script returns.
 */
#include "machine.inc"

/* SCRIPT-FD ( -- fd ) the descriptor of the script, open since start-up */
DEFCODE SCRIPT_FD
    push script_file_descriptor
ENDCODE SCRIPT_FD

/* SCRIPT-ERROR ( n -- ) report THROW n at the script's line, status 1 */
DEFCODE SCRIPT_ERROR
    pop %eax
    ALIGNED_ENTER
    mov %eax, (%esp)
    call script_uncaught_throw
ENDCODE SCRIPT_ERROR

/* ABEND in script mode: the prelude's words run it after printing
   "name ?" for a name they cannot find; a script ends there. */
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
