/*
 * Native mode: the glue between native code and threaded code, and the
 * mode's built-in words.
 *
 * Registers: ESI IP while threaded code runs; native code uses it only to
 * hand a return record to the word it calls. ESP data stack, EBP return
 * stack, in native code as in threaded code. EAX the top data cell across
 * a direct call between native words (and the CFA on entry to a codeword,
 * as NEXT leaves it); EAX ECX EDX EBX EDI the stack cache's registers in
 * native code, scratch here.
 * The memory map and the machine model: machine/machine.inc. Native code
 * lies in the data area, right after the threaded body it was translated
 * from.
 *
 * A call from native code leaves the address of a return record on the
 * return stack, exactly where threaded code leaves its IP: the record is
 * one cell, native_resume_cfa, laid into the native code right after the
 * call, and the caller's code goes on after it. A threaded callee returns
 * through it with an ordinary EXIT and NEXT; NEXT then runs native_resume
 * with ESI pointing just past the record, at the caller's next
 * instruction. A native callee sees the record and jumps there directly.
 * A call of a native word by native code is a CALL instead, the top data
 * cell in EAX both ways, and its record is native_resume_top_cfa (below);
 * in the standard mode every cell is in memory both ways, and the record
 * is native_resume_in_memory_cfa.
 *
 * The mode words call the translator (the C++ files of native/) with the
 * data-stack pointer and take the new one back.
 */
#include "machine.inc"

/* The codeword cell of a return record: NEXT jumps through it. */
    .section .rodata
    .balign 4
    .globl native_resume_cfa
native_resume_cfa:
    .long native_resume

/* Back into native code: ESI points at the caller's next instruction. */
    ROUTINE_START native_resume, machine_code
    jmp *%esi
    END_ROUTINE native_resume

/* The record of a direct call between native words, whose caller takes
   the top cell back in EAX: a CALL, then the record, then a NOP byte. Its
   address ends in the byte 3D, so that the record and the NOP are the
   instruction cmp $imm32, %eax: the CALL's return address is the record
   itself, the cell the callee keeps on the return stack, and a native
   callee returns there with the cell in EAX. Through NEXT (after anything
   else made the return) the cell is on the stack and goes to EAX first,
   and ESI points at the NOP. */
    .set CMP_EAX_IMM32_OPCODE, 0x3D
    .section .rodata
    .balign 256
    .skip CMP_EAX_IMM32_OPCODE
    .globl native_resume_top_cfa
native_resume_top_cfa:
    .long native_resume_top

    ROUTINE_START native_resume_top, machine_code
    pop %eax
    jmp *%esi
    END_ROUTINE native_resume_top

/* The same record for the standard mode's native code, whose calls hand
   every cell over in memory: a return through NEXT pops nothing. */
    .section .rodata
    .balign 256
    .skip CMP_EAX_IMM32_OPCODE
    .globl native_resume_in_memory_cfa
native_resume_in_memory_cfa:
    .long native_resume

/* Call the C++ routine fn(data-stack pointer), which returns the new one. */
.macro CALL_TRANSLATOR fn
    SAVE_MACHINE
    ALIGNED_ENTER
    mov %ebx, (%esp)
    call \fn
    mov %eax, %esp
.endm

/* The end of EXIT: return to the caller's IP. */
.macro EXIT_TO_CALLER
    mov (%ebp), %esi
    lea 4(%ebp), %ebp
.endm

/* (FINISHED) ( -- ) ( R: a -- ) translate the definition LATEST holds if
   it is the one (OPENED) noted and it can be translated, then EXIT */
DEFCODE_SAVED NATIVE_FINISHED
    CALL_TRANSLATOR native_finish_latest
    EXIT_TO_CALLER
ENDCODE NATIVE_FINISHED

/* (OPENED) ( -- ) ( R: a -- ) note LATEST as the definition being
   compiled, then EXIT */
DEFCODE_SAVED NATIVE_OPENED
    CALL_TRANSLATOR native_open_latest
    EXIT_TO_CALLER
ENDCODE NATIVE_OPENED

/* (NATIVE-ON) ( -- ) from here on definitions are translated */
DEFCODE_SAVED NATIVE_ON
    CALL_TRANSLATOR native_switch_on
ENDCODE NATIVE_ON

/* (THREADED?) ( header -- c-addr u ) why its definition stayed threaded;
   u is 0 for any other word */
DEFCODE_SAVED NATIVE_THREADED_Q
    CALL_TRANSLATOR native_stayed_threaded
ENDCODE NATIVE_THREADED_Q

/* (NATIVE-END) ( cfa -- end | 0 ) for a native word the end of its threaded
   form, where its code begins; 0 for any other word */
DEFCODE_SAVED NATIVE_END
    CALL_TRANSLATOR native_body_end
ENDCODE NATIVE_END

/* (WORD-AGAIN) ( len -- ) the next WORD gives the word the last WORD read
   (len characters, still in its buffer) without reading on: a word of this
   mode that has read a name runs the prelude word that reads it itself */
DEFCODE NATIVE_WORD_AGAIN
    pop %eax
    mov %eax, word_again_length
ENDCODE NATIVE_WORD_AGAIN

/*
 * code_NATIVE_WORD: WORD's codeword in this mode, which the switch chooses:
 * once after (WORD-AGAIN), the word in the buffer again; else WORD's own
 * code. The default mode's WORD stays as it is. EAX holds WORD's CFA, as
 * NEXT left it.
 */
    .data
    .balign 4
word_again_length:
    .long 0

    ROUTINE_START code_NATIVE_WORD, machine_code
    mov word_again_length, %ecx
    test %ecx, %ecx
    jz code_WORD
    movl $0, word_again_length
    push $word_buffer
    push %ecx
    NEXT
    END_ROUTINE code_NATIVE_WORD

/* DISASM ( xt -- ) show the machine code of a translated word with objdump */
DEFCODE_SAVED NATIVE_DISASM
    CALL_TRANSLATOR native_disassemble
ENDCODE NATIVE_DISASM
