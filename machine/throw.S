/*
 * machine_throw: turn a fault, an interrupt or a stack underflow into an
 * ordinary THROW.
 *
 * Entered by a jump (from the fault handler's resumed context, or from
 * INTERPRET) with EAX = the throw code and ESP, EBP and ESI holding a
 * consistent machine. Runs the newest visible THROW with the code on the
 * stack; before the prelude has made THROW, reports the code and restarts
 * the built-in QUIT. A BASE below 2 is set to 10 first, since the report
 * prints the code.
 */
#include "machine.inc"

    ROUTINE_START machine_throw, machine_code
    cld
    cmpl $2, var_BASE            /* no number prints in base 0 or 1, and the */
    jae 2f                       /* report must: make it decimal again */
    movl $10, var_BASE
2:
    push %eax
    mov %eax, %edi
    ALIGNED_ENTER
    call throw_word_cfa
    ALIGNED_LEAVE
    test %eax, %eax
    jz 1f
    jmp *(%eax)
1:  ALIGNED_ENTER
    mov %edi, (%esp)
    call report_uncaught
    ALIGNED_LEAVE
    pop %eax
    mov $record_QUIT, %esi       /* the cold-start cell */
    NEXT
    END_ROUTINE machine_throw
