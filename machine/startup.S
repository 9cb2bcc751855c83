/*
 * Start-up: the word records built from the word table, and main.
 *
 * A word record is five cells: the CFA (0 until the build lays the word
 * down), the flags, the name, the codeword value and the body writer;
 * then six bytes, the table's operand, code and effect columns
 * (word_columns.h). builtin_records lists the records in build order and
 * ends with 0.
 *
 * main is entered by the host start-up code with the return address,
 * argc, argv and envp on the processor stack. It discards the return
 * address, takes the start-up switches off the arguments, makes that
 * stack the data stack with S0 at argc, sets up the return stack and
 * HERE, builds the dictionary and composes the start-up lines (through
 * start_up_builder, which a mode may point at its own) and starts the
 * built-in QUIT, or the word cold_start_cell names, through NEXT. It
 * never returns.
 *
 * Registers: main makes ESP the data stack and EBP the return stack and
 * loads IP into ESI for the first NEXT; EAX is scratch until then.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"
#include "modes.h"
#include "word_columns.h"

#define CODEWORD_PRIM(label)  code_##label
#define CODEWORD_COLON(label) docol
#define WRITER_PRIM(label)    write_empty_body
#define WRITER_COLON(label)   write_body_##label

#define BUILTIN(name, label, flags, kind, operand, code, dstack, rstack)       \
    .section .rodata ; name_##label: .asciz name ;                          \
    .data ; .balign 4 ; .globl record_##label ; record_##label:             \
    .long 0, flags, name_##label, CODEWORD_##kind(label), WRITER_##kind(label) ; \
    .byte OPERAND_##operand, CODE_##code, EFFECT_##dstack, EFFECT_##rstack ;
#include "words.def"
#define MODE_BUILTIN(mode, name, label, flags, kind, operand, code, dstack, rstack) \
    BUILTIN(name, label, flags, kind, operand, code, dstack, rstack)
#include "mode_words.def"
#undef MODE_BUILTIN
#undef BUILTIN

    .section .rodata
    .balign 4
    .globl builtin_records
builtin_records:
#define BUILTIN(name, label, flags, kind, operand, code, dstack, rstack) .long record_##label ;
#include "words.def"
#undef BUILTIN
    .long 0

/* The mode words' records, each after the mode bit that brings it in. */
    .balign 4
    .globl mode_records
mode_records:
#define MODE_BUILTIN(mode, name, label, flags, kind, operand, code, dstack, rstack) .long mode, record_##label ;
#include "mode_words.def"
#undef MODE_BUILTIN
    .long 0, 0

    ROUTINE_START main, machine_code
    cld
    pop %eax                     /* the return address into the host */
    mov %esp, %eax
    ALIGNED_ENTER
    mov %eax, (%esp)
    call take_switches           /* rewrites argc and argv in place */
    ALIGNED_LEAVE
    mov %esp, var_SZ
    mov %esp, machine_s0
    .irp cell, S0_ARGC, S0_ARGV, S0_ENVP   /* a copy of the S0 block, see INTERPRET */
    mov \cell(%esp), %eax
    mov %eax, s0_block_copy+\cell
    .endr
    ALIGNED_ENTER
    call setup_memory
    call install_fault_handlers
    ALIGNED_LEAVE
    mov return_stack_end, %ebp
    mov %ebp, var_RZ
    mov data_area_start, %eax
    mov %eax, var_DP
    ALIGNED_ENTER
    call *start_up_builder       /* the dictionary and the lines to read */
    ALIGNED_LEAVE
    mov %eax, prelude_ptr
    mov cold_start_cell, %esi    /* QUIT's CFA, or a mode's first word */
    NEXT
    END_ROUTINE main

/* What main starts from: the cell NEXT takes the first CFA from, QUIT's
   record unless a mode's start-up builder chose another (machine/modes.h). */
    .data
    .balign 4
    .globl cold_start_cell
cold_start_cell:
    .long record_QUIT
