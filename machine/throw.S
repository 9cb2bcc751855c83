/*
 * machine_throw: turn a fault, an interrupt or a stack underflow into an
 * ordinary THROW.
 *
 * Entered by a jump (from the fault handler's resumed context, or from
 * INTERPRET) with EAX = the throw code and ESP, EBP and ESI holding a
 * consistent machine. Runs the body of the system's THROW with the code
 * on the stack (the IP it was entered with is not kept: THROW unwinds to
 * a catch frame or restarts QUIT); before the prelude has made THROW,
 * reports the code and restarts the built-in QUIT. A BASE below 2 is set
 * to 10 first, since the report prints the code.
 *
 * machine_restart: the same report and a restart without THROW, for a
 * fault inside THROW itself or in the built-in QUIT's body (a broken THROW,
 * a forged catch frame, or a dictionary rebuilt over the built-in words
 * would otherwise fault again for ever). It runs its own copy of QUIT's
 * loop, outside the data area: empty the return stack, then INTERPRET for
 * ever. A mode with an interpreter of its own puts its own routine in
 * restart_routine at start-up: machine_restart jumps there with the code
 * in EAX and the machine consistent.
 *
 * Registers: EAX the throw code on entry, ESP data stack, EBP return
 * stack; machine_throw and the restart routines load ESI (IP) anew; EBX
 * and EDI scratch.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

    .data
    .balign 4
    .globl restart_routine
restart_routine:
    .long builtin_restart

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
    lea 4(%eax), %esi            /* run THROW's body without DOCOL's return */
    NEXT                         /* cell: it never returns, and a frame in */
1:  pop %eax                     /* the lowest cells leaves no room for one */
    jmp machine_restart
    END_ROUTINE machine_throw

    ROUTINE_START machine_restart, machine_code
    cld
    jmp *restart_routine
    END_ROUTINE machine_restart

/* The default last resort: the report, then the copy of QUIT's loop. */
    ROUTINE_START builtin_restart, machine_code
    mov %eax, %edi
    ALIGNED_ENTER
    mov %edi, (%esp)
    call report_uncaught
    ALIGNED_LEAVE
    mov return_stack_end, %ebp    /* the real end, whatever R0 holds */
    mov $restart_loop, %esi
    NEXT
    END_ROUTINE builtin_restart

/* The loop of QUIT (quit_body.def), with codeword cells of its own. */
    .section .rodata
    .balign 4
#define QUIT_WORD(label)
#define QUIT_LOOP_WORD(label) restart_##label: .long code_##label ;
#define QUIT_BRANCH_BACK
#include "quit_body.def"
#undef QUIT_LOOP_WORD
#undef QUIT_BRANCH_BACK
    .globl restart_loop
restart_loop:
#define QUIT_LOOP_WORD(label) .long restart_##label ;
#define QUIT_BRANCH_BACK .long restart_loop - . ;
#include "quit_body.def"
