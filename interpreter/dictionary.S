/*
 * Dictionary search and compiler primitives.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. HEADER, borrows ESI for the name and restores IP from EDX.
 *
 * Header: link cell, flags/length byte (bits 0-4 length, bit 5 hidden,
 * bit 7 immediate), the name, skip to a multiple of 4, the codeword.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/*
 * find_header: EDI = name, ECX = length; EAX = the newest visible header
 * of that name, or 0. The hidden bit takes part in the length compare,
 * so hidden headers never match. Keeps ECX and EDI.
 */
    ROUTINE find_header
    push %esi
    movzbl %cl, %ebx
    mov var_LATEST, %edx
1:  test %edx, %edx
    jz 4f
    movzbl HEADER_FLAGS(%edx), %eax
    and $(F_HIDDEN | F_LENMASK), %eax
    cmp %ebx, %eax
    jne 3f
    push %edi
    push %ecx
    lea HEADER_NAME(%edx), %esi
    mov %ebx, %ecx
    repe cmpsb
    pop %ecx
    pop %edi
    je 5f
3:  mov (%edx), %eax            /* links lead to older, lower headers: one */
    cmp %edx, %eax               /* that does not was written over, and */
    mov %eax, %edx               /* ends the search rather than circling */
    jb 1b
4:  xor %edx, %edx
5:  mov %edx, %eax
    pop %esi
    ret
    END_ROUTINE find_header

/* code_field_of: EAX = header; EAX = its CFA. Changes ECX. */
    ROUTINE code_field_of
    movzbl HEADER_FLAGS(%eax), %ecx
    and $F_LENMASK, %ecx
    lea (HEADER_NAME + 3)(%eax,%ecx), %eax
    and $-4, %eax
    ret
    END_ROUTINE code_field_of

/* compile_cell: append EAX at HERE. Changes EDX. */
    ROUTINE compile_cell
    mov var_DP, %edx
    mov %eax, (%edx)
    lea 4(%edx), %edx
    mov %edx, var_DP
    ret
    END_ROUTINE compile_cell

/* (FIND) ( addr len -- header | 0 ) the newest visible header of a name */
DEFCODE_SAVED FIND
    pop %ecx
    pop %edi
    SAVE_MACHINE
    call find_header
    push %eax
ENDCODE FIND

/* >CFA ( header -- cfa ) the code field address of a header */
DEFCODE_SAVED TCFA
    pop %eax
    SAVE_MACHINE
    call code_field_of
    push %eax
ENDCODE TCFA

/* HEADER, ( addr len -- ) lay down a visible header at HERE, no codeword;
   LATEST and DP change only once the whole header is written */
DEFCODE_SAVED HEADER_COMMA
    pop %ecx
    pop %ebx
    SAVE_MACHINE
    mov var_DP, %edi
    mov var_LATEST, %eax
    stosl
    mov %cl, %al
    stosb
    mov %esi, %edx
    mov %ebx, %esi
    rep movsb
    mov %edx, %esi
    add $3, %edi
    and $-4, %edi
    mov var_DP, %eax
    mov %eax, var_LATEST
    mov %edi, var_DP
ENDCODE HEADER_COMMA

/* , ( x -- ) append x at HERE */
DEFCODE_SAVED COMMA
    pop %eax
    SAVE_MACHINE
    call compile_cell
ENDCODE COMMA

/* [ ( -- ) enter interpret state */
DEFCODE LBRAC
    movl $0, var_STATE
ENDCODE LBRAC

/* ] ( -- ) enter compile state */
DEFCODE RBRAC
    movl $1, var_STATE
ENDCODE RBRAC

/* IMMEDIATE ( -- ) toggle the immediate bit of the newest header */
DEFCODE IMMEDIATE
    mov var_LATEST, %eax
    xorb $F_IMMED, HEADER_FLAGS(%eax)
ENDCODE IMMEDIATE

/* HIDDEN ( header -- ) toggle the hidden bit of a header; 0 is ignored */
DEFCODE HIDDEN
    pop %eax
    test %eax, %eax              /* HIDE of an unknown name finds 0 */
    jz 1f
    xorb $F_HIDDEN, HEADER_FLAGS(%eax)
1:
ENDCODE HIDDEN
