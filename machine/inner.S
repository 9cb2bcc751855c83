/*
 * Inner interpreter: DOCOL, DODOES and the words that steer threaded code.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack, EAX the CFA on entry.
 * Threaded code is a list of CFAs; LIT, ['], BRANCH, 0BRANCH and LITSTRING
 * take operands from the cells after their own. Branch offsets count bytes
 * from the offset cell itself.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* DOCOL: enter a colon definition; save IP, run the body at CFA+4. */
    ROUTINE_START docol, machine_code
    lea -4(%ebp), %ebp
    mov %esi, (%ebp)
    lea 4(%eax), %esi
    NEXT
    END_ROUTINE docol

/*
 * DODOES: a CREATE/VARIABLE word. A non-zero does-cell (CREATE_DOES_CELL
 * after the CFA) is the threaded code to run; the data address (CREATE_BODY
 * after the CFA) is pushed either way.
 */
    ROUTINE_START dodoes, machine_code
    mov CREATE_DOES_CELL(%eax), %ecx
    test %ecx, %ecx
    jz 1f
    lea -4(%ebp), %ebp
    mov %esi, (%ebp)
    mov %ecx, %esi
1:  lea CREATE_BODY(%eax), %ecx
    push %ecx
    NEXT
    END_ROUTINE dodoes

/* EXIT ( -- ) ( R: a -- ) leave a colon definition */
DEFCODE EXIT
    mov (%ebp), %esi
    lea 4(%ebp), %ebp
ENDCODE EXIT

/* LIT ( -- x ) push the in-line cell that follows */
DEFCODE LIT
    lodsl
    push %eax
ENDCODE LIT

/* ['] ( -- xt ) as LIT; its own CFA lets SEE show a word name */
DEFCODE BRACKET_TICK
    lodsl
    push %eax
ENDCODE BRACKET_TICK

/* BRANCH ( -- ) continue at the offset cell plus its offset */
DEFCODE BRANCH
    add (%esi), %esi
ENDCODE BRANCH

/* 0BRANCH ( x -- ) branch as BRANCH when x is 0, else skip the offset */
DEFCODE ZBRANCH
    pop %eax
    test %eax, %eax
    jz 1f
    lea 4(%esi), %esi
    jmp 2f
1:  add (%esi), %esi
2:
ENDCODE ZBRANCH

/* LITSTRING ( -- addr len ) push the in-line string, skip it aligned */
DEFCODE LITSTRING
    lodsl
    push %esi
    push %eax
    lea 3(%esi,%eax), %esi
    and $-4, %esi
ENDCODE LITSTRING

/* EXECUTE ( xt -- ) run xt; ends with the jump half of NEXT only */
    ROUTINE_START code_EXECUTE, machine_code
    pop %eax
    jmp *(%eax)
    END_ROUTINE code_EXECUTE
