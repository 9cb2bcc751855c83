/*
 * Dictionary search and compiler primitives.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. HEADER, borrows ESI for the name and restores IP from EDX.
 *
 * Header: link cell, flags/length byte (bits 0-4 length, bit 5 hidden,
 * bit 7 immediate), the name, skip to a multiple of 4, the codeword.
 */
#include "machine.inc"

    .text
    .p2align 2
/*
 * find_header: EDI = name, ECX = length; EAX = the newest visible header
 * of that name, or 0. The hidden bit takes part in the length compare,
 * so hidden headers never match. Keeps ECX and EDI.
 */
    .globl find_header
    .type find_header, @function
find_header:
    push %esi
    movzbl %cl, %ebx
    mov var_LATEST, %edx
1:  test %edx, %edx
    jz 4f
    movzbl 4(%edx), %eax
    and $(F_HIDDEN | F_LENMASK), %eax
    cmp %ebx, %eax
    jne 3f
    push %edi
    push %ecx
    lea 5(%edx), %esi
    mov %ebx, %ecx
    repe cmpsb
    pop %ecx
    pop %edi
    je 5f
3:  mov (%edx), %edx
    jmp 1b
4:  xor %edx, %edx
5:  mov %edx, %eax
    pop %esi
    ret
    .size find_header, . - find_header

    .p2align 2
/* code_field_of: EAX = header; EAX = its CFA. Changes ECX. */
    .globl code_field_of
    .type code_field_of, @function
code_field_of:
    movzbl 4(%eax), %ecx
    and $F_LENMASK, %ecx
    lea 8(%eax,%ecx), %eax
    and $-4, %eax
    ret
    .size code_field_of, . - code_field_of

    .p2align 2
/* compile_cell: append EAX at HERE. Changes EDX. */
    .globl compile_cell
    .type compile_cell, @function
compile_cell:
    mov var_DP, %edx
    mov %eax, (%edx)
    lea 4(%edx), %edx
    mov %edx, var_DP
    ret
    .size compile_cell, . - compile_cell

/* (FIND) ( addr len -- header | 0 ) the newest visible header of a name */
DEFCODE FIND
    pop %ecx
    pop %edi
    call find_header
    push %eax
ENDCODE FIND

/* >CFA ( header -- cfa ) the code field address of a header */
DEFCODE TCFA
    pop %eax
    call code_field_of
    push %eax
ENDCODE TCFA

/* HEADER, ( addr len -- ) lay down a visible header at HERE, no codeword */
DEFCODE HEADER_COMMA
    pop %ecx
    pop %ebx
    mov var_DP, %edi
    mov var_LATEST, %eax
    mov %edi, var_LATEST
    stosl
    mov %cl, %al
    stosb
    mov %esi, %edx
    mov %ebx, %esi
    rep movsb
    mov %edx, %esi
    add $3, %edi
    and $-4, %edi
    mov %edi, var_DP
ENDCODE HEADER_COMMA

/* , ( x -- ) append x at HERE */
DEFCODE COMMA
    pop %eax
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
    xorb $F_IMMED, 4(%eax)
ENDCODE IMMEDIATE

/* HIDDEN ( header -- ) toggle the hidden bit of a header; 0 is ignored */
DEFCODE HIDDEN
    pop %eax
    test %eax, %eax              /* HIDE of an unknown name finds 0 */
    jz 1f
    xorb $F_HIDDEN, 4(%eax)
1:
ENDCODE HIDDEN
