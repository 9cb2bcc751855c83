/*
 * The machine-code words of the standard mode (machine/mode_words.def):
 * the input source block, name parsing and case-blind lookup, number
 * conversion, double-cell arithmetic, shifts and unsigned comparisons,
 * the locals frame, N>R and NR>, the standard +LOOP step, and the host
 * helpers (line_input.cpp, terminal_keys.cpp, file_operations.cpp).
 *
 * Registers: ESI IP, ESP data stack, EBP return stack; EAX EBX ECX EDX EDI
 * scratch. No word here borrows ESI; (FIND-NAME) calls C++ and records the
 * machine first (machine_saved), the others live in machine_code.
 *
 * The source block (std_source) holds the current input source, one cell
 * each (standard/boot.fs names them):
 *   0 address   1 length   2 >IN   3 SOURCE-ID   4 line number
 *   5 file name address   6 file name length   7 line buffer
 *   8 file position of the line   9 size of the line buffer
 *
 * The locals frame on the return stack, from LP (var_LP) upwards: the old
 * LP, the count n, local 0, local 1 ... local n-1.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"
#include "modes.h"
#include "heap.h"

#define SOURCE_CELLS 10          /* (SOURCE-SIZE) in standard/boot.fs */
/* The cells of the block the machine code here reads, as byte offsets
   ((SRC-LENGTH) and >IN in standard/boot.fs). */
#define SRC_ADDRESS 0
#define SRC_LENGTH  4
#define SRC_IN      8
/* The locals frame's cells, as byte offsets from LP (native/locals.cpp
   counts the same cells, kOldLocalsCell ...). */
#define FRAME_OLD_LP 0
#define FRAME_COUNT  4
#define FRAME_LOCALS 8   /* local 0; the bytes of the frame's head */

    .data
    .balign 4
    .globl std_source
std_source:
    .fill SOURCE_CELLS, 4, 0

    .section .rodata
/* Each byte mapped to its upper-case form, for the case-blind lookup. */
upper_case:
    .irp row, 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15
    .irp column, 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15
    .if (\row * 16 + \column) >= 97 && (\row * 16 + \column) <= 122
    .byte \row * 16 + \column - 32
    .else
    .byte \row * 16 + \column
    .endif
    .endr
    .endr

/* (SOURCE-BLOCK) ( -- addr ) the cells of the current input source */
DEFCONST SOURCE_BLOCK, std_source

/* (LP) ( -- addr ) the locals pointer: the current locals frame, or 0 */
DEFVAR LP

/* PARSE-NAME ( -- addr len ) skip blanks (every byte up to 32) from >IN,
   then take the bytes up to the next blank; >IN moves past that blank.
   At the end of the source the length is 0. */
DEFCODE PARSE_NAME
    mov std_source+SRC_ADDRESS, %ebx
    mov std_source+SRC_LENGTH, %ecx
    mov std_source+SRC_IN, %edx
1:  cmp %ecx, %edx
    jae 4f
    cmpb $32, (%ebx,%edx)
    ja 2f
    inc %edx
    jmp 1b
2:  lea (%ebx,%edx), %edi
3:  inc %edx
    cmp %ecx, %edx
    jae 5f
    cmpb $32, (%ebx,%edx)
    ja 3b
    lea (%ebx,%edx), %eax
    inc %edx
    jmp 6f
4:  lea (%ebx,%ecx), %edi
    mov %edi, %eax
    jmp 6f
5:  lea (%ebx,%edx), %eax
6:  mov %edx, std_source+SRC_IN
    sub %edi, %eax
    push %edi
    push %eax
ENDCODE PARSE_NAME

/* (PARSE) ( char -- addr len found ) the text from >IN up to char; >IN
   moves past char, or to the end of the source, and found tells which.
   A blank as char also stops at any other byte up to 32. */
DEFCODE PAREN_PARSE
    pop %edx
    mov std_source+SRC_LENGTH, %ecx
    mov std_source+SRC_IN, %eax
    cmp %ecx, %eax
    jle 1f
    mov %ecx, %eax
1:  add std_source+SRC_ADDRESS, %eax
    add std_source+SRC_ADDRESS, %ecx
    mov %eax, %edi
2:  mov %ecx, %ebx
    sub %eax, %ebx
    test %ebx, %ebx
    jle 5f
    movzbl (%eax), %ebx
    cmp %edx, %ebx
    je 4f
    cmp $32, %edx
    jne 3f
    cmp $33, %ebx
    jb 4f
3:  inc %eax
    jmp 2b
4:  lea 1(%eax), %ebx
    sub std_source+SRC_ADDRESS, %ebx
    mov %ebx, std_source+SRC_IN
    sub %edi, %eax
    push %edi
    push %eax
    push $-1
    jmp 6f
5:  mov %ecx, %ebx
    sub std_source+SRC_ADDRESS, %ebx
    mov %ebx, std_source+SRC_IN
    sub %edi, %ecx
    push %edi
    push %ecx
    push $0
6:
ENDCODE PAREN_PARSE

/* (STRLEN) ( addr -- len ) the length of the zero-ended string at addr,
   as the prelude's STRLEN: for the library's lines. Bytes up to a cell
   boundary, then a cell at a time: (x - 0x01010101) & ~x & 0x80808080
   has its lowest bit set in the first zero byte. An aligned cell never
   reaches past the page that holds the string's end. */
DEFCODE PAREN_STRLEN
    mov (%esp), %eax
1:  test $3, %al
    jz 2f
    cmpb $0, (%eax)
    je 4f
    inc %eax
    jmp 1b
2:  mov (%eax), %edx
    lea -0x01010101(%edx), %ecx
    not %edx
    and %edx, %ecx
    and $0x80808080, %ecx
    jnz 3f
    add $4, %eax
    jmp 2b
3:  bsf %ecx, %ecx
    shr $3, %ecx
    add %ecx, %eax
4:  sub (%esp), %eax
    mov %eax, (%esp)
ENDCODE PAREN_STRLEN

/* (FIND-NAME) ( addr len -- header | 0 ) the newest visible header whose
   name matches, letter case ignored, in the first word list of the search
   order that has one (name_index.cpp) */
DEFCODE_SAVED FIND_NAME
    pop %ecx
    pop %edi
    SAVE_MACHINE
    HOST_ENTER
    mov %edi, (%esp)
    mov %ecx, 4(%esp)
    call standard_find_name
    HOST_LEAVE
    push %eax
ENDCODE FIND_NAME

/* boot_find_header: EDI = name, ECX = length; EAX = the newest visible
   header of exactly that name, or 0, through the hash index. Keeps ECX
   and EDI, as find_header does. */
    ROUTINE boot_find_header
    CALL_NAME_SEARCH standard_find_exact
    ret
    END_ROUTINE boot_find_header

/* (BOOT-INTERPRET) ( -- ) INTERPRET with the hash index's search: the
   standard mode's switch makes it INTERPRET's code, so that the prelude and
   the boot source are not read with the linear search, which took most of
   the start-up. After them nothing runs INTERPRET any more. */
DEFCODE_SAVED BOOT_INTERPRET
    SAVE_MACHINE
    call parse_word
    mov %eax, %ecx
    mov $word_buffer, %edi
    call boot_find_header
    jmp interpret_found
ENDCODE BOOT_INTERPRET

/* >NUMBER ( ud1 addr1 len1 -- ud2 addr2 len2 ) add the digits of the
   string, in BASE, to ud1 (times BASE for each), up to the first byte
   that is no digit; letters of either case are digits from 10 on. */
DEFCODE TO_NUMBER
    pop %ecx
    pop %edi
    pop %edx
    pop %ebx
1:  test %ecx, %ecx
    jz 9f
    movzbl (%edi), %eax
    sub $48, %eax
    cmp $10, %eax
    jb 2f
    movzbl (%edi), %eax
    movb upper_case(%eax), %al
    sub $55, %eax
    cmp $10, %eax
    jb 9f
2:  cmp var_BASE, %eax
    jae 9f
    push %eax
    push %ecx
    mov %edx, %eax
    mull var_BASE
    mov %eax, %ecx
    mov %ebx, %eax
    mull var_BASE
    add %ecx, %edx
    mov %eax, %ebx
    pop %ecx
    pop %eax
    add %eax, %ebx
    adc $0, %edx
    inc %edi
    dec %ecx
    jmp 1b
9:  push %ebx
    push %edx
    push %edi
    push %ecx
ENDCODE TO_NUMBER

/* UM* ( u1 u2 -- ud ) the unsigned 64-bit product */
DEFCODE UMSTAR
    pop %eax
    mull (%esp)
    mov %eax, (%esp)
    push %edx
ENDCODE UMSTAR

/* M* ( n1 n2 -- d ) the signed 64-bit product */
DEFCODE MSTAR
    pop %eax
    imull (%esp)
    mov %eax, (%esp)
    push %edx
ENDCODE MSTAR

/* UM/MOD ( ud u -- urem uquot ) unsigned division of a double cell */
DEFCODE UMSLASHMOD
    pop %ebx
    pop %edx
    pop %eax
    div %ebx
    push %edx
    push %eax
ENDCODE UMSLASHMOD

/* SM/REM ( d n -- rem quot ) signed division, quotient toward zero */
DEFCODE SMSLASHREM
    pop %ebx
    pop %edx
    pop %eax
    idiv %ebx
    push %edx
    push %eax
ENDCODE SMSLASHREM

/* S>D ( n -- d ) sign-extend to a double cell */
DEFCODE STOD
    mov (%esp), %eax
    cdq
    push %edx
ENDCODE STOD

/* D+ ( d1 d2 -- d3 ) */
DEFCODE DPLUS
    pop %edx
    pop %eax
    add %eax, 4(%esp)
    adc %edx, (%esp)
ENDCODE DPLUS

/* D- ( d1 d2 -- d3 ) */
DEFCODE DMINUS
    pop %edx
    pop %eax
    sub %eax, 4(%esp)
    sbb %edx, (%esp)
ENDCODE DMINUS

/* DNEGATE ( d -- -d ) */
DEFCODE DNEGATE
    xor %eax, %eax
    xor %edx, %edx
    sub 4(%esp), %eax
    sbb (%esp), %edx
    mov %eax, 4(%esp)
    mov %edx, (%esp)
ENDCODE DNEGATE

/* LSHIFT ( x u -- x' ) shift left by u bits; 32 or more give 0 */
DEFCODE LSHIFT
    pop %ecx
    xor %eax, %eax
    cmp $32, %ecx
    jae 1f
    mov (%esp), %eax
    shl %cl, %eax
1:  mov %eax, (%esp)
ENDCODE LSHIFT

/* RSHIFT ( x u -- x' ) logical shift right by u bits; 32 or more give 0 */
DEFCODE RSHIFT
    pop %ecx
    xor %eax, %eax
    cmp $32, %ecx
    jae 1f
    mov (%esp), %eax
    shr %cl, %eax
1:  mov %eax, (%esp)
ENDCODE RSHIFT

/* U< ( u1 u2 -- flag ) unsigned less-than */
DEFCODE ULESS
    pop %eax
    cmp %eax, (%esp)
    sbb %eax, %eax
    mov %eax, (%esp)
ENDCODE ULESS

/* U> ( u1 u2 -- flag ) unsigned greater-than */
DEFCODE UGREATER
    pop %eax
    cmp (%esp), %eax
    sbb %eax, %eax
    mov %eax, (%esp)
ENDCODE UGREATER

/* (2>R) ( x1 x2 -- ) ( R: -- x1 x2 ) move a pair to the return stack */
DEFCODE TWO_TOR
    pop %eax
    pop %edx
    lea -8(%ebp), %ebp
    mov %edx, 4(%ebp)
    mov %eax, (%ebp)
ENDCODE TWO_TOR

/* (2R>) ( -- x1 x2 ) ( R: x1 x2 -- ) move a pair back from the return stack */
DEFCODE TWO_FROMR
    push 4(%ebp)
    push (%ebp)
    lea 8(%ebp), %ebp
ENDCODE TWO_FROMR

/* (2R@) ( -- x1 x2 ) ( R: x1 x2 -- x1 x2 ) a copy of the top return pair */
DEFCODE TWO_RFETCH
    push 4(%ebp)
    push (%ebp)
ENDCODE TWO_RFETCH

/* R@ ( -- x ) ( R: x -- x ) a copy of the top return cell */
DEFCODE RFETCH
    push (%ebp)
ENDCODE RFETCH

/* (LOCALS) ( x0 ... xn-1 -- ) ( R: -- frame ) with the count n in-line:
   open a locals frame holding the n cells, x0 as local 0. The frame is
   the locals, n, the old LP and, on top, a return address into
   locals_release: the definition's own EXIT runs that first, which
   closes the frame and then exits for real. */
DEFCODE LOCALS_ENTER
    lodsl
    mov %eax, %ecx
    mov %eax, %edx
    shl $2, %eax
    sub %eax, %ebp
1:  test %ecx, %ecx
    jz 2f
    dec %ecx
    pop %eax
    mov %eax, (%ebp,%ecx,4)
    jmp 1b
2:  lea -FRAME_LOCALS(%ebp), %ebp
    mov %edx, FRAME_COUNT(%ebp)
    mov var_LP, %eax
    mov %eax, FRAME_OLD_LP(%ebp)
    mov %ebp, var_LP
    lea -4(%ebp), %ebp
    movl $locals_release, (%ebp)
ENDCODE LOCALS_ENTER

/* (L@) ( -- x ) local number k (in-line) of the current frame */
DEFCODE LOCAL_FETCH
    lodsl
    mov var_LP, %edx
    push FRAME_LOCALS(%edx,%eax,4)
ENDCODE LOCAL_FETCH

/* (L!) ( x -- ) store into local number k (in-line) */
DEFCODE LOCAL_STORE
    lodsl
    mov var_LP, %edx
    pop %ecx
    mov %ecx, FRAME_LOCALS(%edx,%eax,4)
ENDCODE LOCAL_STORE

/* Closing a locals frame: threaded code of two cells, each the address
   of a codeword of its own, run by the EXIT of a definition with locals. */
    ROUTINE_START close_locals_frame, machine_code
    mov var_LP, %ebp
    mov FRAME_OLD_LP(%ebp), %eax
    mov %eax, var_LP
    mov FRAME_COUNT(%ebp), %eax
    lea FRAME_LOCALS(%ebp,%eax,4), %ebp
    NEXT
    END_ROUTINE close_locals_frame

    .section .rodata
    .balign 4
close_locals_codeword:
    .long close_locals_frame
exit_codeword:
    .long code_EXIT
    .globl locals_release   /* native/locals.cpp lays down the same frame */
locals_release:
    .long close_locals_codeword, exit_codeword

/* N>R ( x1 ... xn n -- ) ( R: -- x1 ... xn n ) */
DEFCODE NTOR
    pop %ecx
    mov %ecx, %edx
1:  test %ecx, %ecx
    jz 2f
    pop %eax
    lea -4(%ebp), %ebp
    mov %eax, (%ebp)
    dec %ecx
    jmp 1b
2:  lea -4(%ebp), %ebp
    mov %edx, (%ebp)
ENDCODE NTOR

/* NR> ( -- x1 ... xn n ) ( R: x1 ... xn n -- ) */
DEFCODE NRFROM
    mov (%ebp), %ecx
    lea 4(%ebp), %ebp
    mov %ecx, %edx
1:  test %ecx, %ecx
    jz 2f
    push (%ebp)
    lea 4(%ebp), %ebp
    dec %ecx
    jmp 1b
2:  push %edx
ENDCODE NRFROM

/* (+LOOP-STD) ( n -- ) step the index by n, the loop's offset in-line;
   end when the index crosses from limit-1 to limit, either way. The
   difference index-limit, moved by 2^31, overflows on adding n exactly
   then; a pass between 2^31-1 and -2^31 is no crossing. */
DEFCODE PAREN_PLUSLOOP_STD
    pop %ecx
    mov LOOP_INDEX(%ebp), %eax
    sub LOOP_LIMIT(%ebp), %eax
    add $0x80000000, %eax
    add %ecx, %eax
    jo 1f
    PLUSLOOP_TURN
ENDCODE PAREN_PLUSLOOP_STD

/*
 * The threaded mode's own words: CORE words that are colon definitions in
 * the prelude, and a few of the library's, as machine code. The library
 * gives them their standard names (standard/lib/98-primitives.fs) when
 * definitions stay threaded; native mode keeps the colon definitions,
 * whose bodies its translator expands in line.
 */

/*
 * Words that do the next cell's work too, for threaded code: I with the
 * fetch, store, + or CELLS that follows it, a comparison or AND with the
 * 0BRANCH of an IF, WHILE or UNTIL. Each looks at the cell IP points at
 * (I at its codeword, which tells a colon word first, the commonest cell
 * after I that it does not know; the others at the cell itself); if it
 * is one the word knows, the pair runs here and that cell (with its
 * offset) is skipped, which is what running it next would do, one NEXT
 * sooner (a branch target between the two changes nothing: a jump there
 * runs the second word on its own). IP moves past the second cell before
 * its memory access, so a fault there finds the machine as the second
 * word's own code leaves it. One NEXT each, at the end (INLINE copies up
 * to the first).
 */

/* (I) ( -- x ) ( R: index -- index ) the innermost loop index; followed
   by @ C@ C! + CELLS 2@ or !, that word's work on it */
DEFCODE STD_I
    mov (%esi), %edx
    mov (%edx), %edx
    mov LOOP_INDEX(%ebp), %eax
    cmp $docol, %edx
    je 8f
    cmp $code_FETCH, %edx
    je 1f
    cmp $code_FETCHBYTE, %edx
    je 2f
    cmp $code_STOREBYTE, %edx
    je 4f
    cmp $code_ADD, %edx
    je 6f
    cmp $code_STD_CELLS, %edx
    je 7f
    cmp $code_STD_TWO_FETCH, %edx
    je 3f
    cmp $code_STORE, %edx
    je 5f
8:  push %eax
    jmp 9f
1:  lea 4(%esi), %esi
    push (%eax)
    jmp 9f
2:  lea 4(%esi), %esi
    movzbl (%eax), %eax
    push %eax
    jmp 9f
3:  lea 4(%esi), %esi
    push 4(%eax)
    push (%eax)
    jmp 9f
4:  lea 4(%esi), %esi
    pop %ecx
    mov %cl, (%eax)
    jmp 9f
5:  lea 4(%esi), %esi
    pop %ecx
    mov %ecx, (%eax)
    jmp 9f
6:  lea 4(%esi), %esi
    add %eax, (%esp)
    jmp 9f
7:  lea 4(%esi), %esi
    shl $2, %eax
    push %eax
9:
ENDCODE STD_I

/* A comparison of two cells, or of one with zero (operand \zero 1): the
   flag as the machine's comparison words give it, or, before a 0BRANCH,
   the branch taken when the condition \cc does not hold. */
.macro COMPARE_BRANCH label, cc, zero=0
DEFCODE \label
    pop %eax
.if \zero
    xor %ecx, %ecx
.else
    pop %ecx
.endif
    mov record_ZBRANCH, %edx
    cmp (%esi), %edx
    je 1f
    xor %edx, %edx
    cmp %eax, %ecx
    set\cc %dl
    neg %edx
    push %edx
    jmp 3f
1:  lea 4(%esi), %esi
    cmp %eax, %ecx
    j\cc 2f
    add (%esi), %esi
    jmp 3f
2:  lea 4(%esi), %esi
3:
ENDCODE \label
.endm

/* (>) ( n1 n2 -- flag ) n1 greater than n2, signed */
COMPARE_BRANCH STD_GT, g
/* (<) ( n1 n2 -- flag ) n1 less than n2, signed */
COMPARE_BRANCH STD_LT, l
/* (=) ( x1 x2 -- flag ) */
COMPARE_BRANCH STD_EQU, e
/* (<>) ( x1 x2 -- flag ) */
COMPARE_BRANCH STD_NEQU, ne
/* (0=) ( x -- flag ) x is zero */
COMPARE_BRANCH STD_ZEQU, e, 1
/* (0<) ( n -- flag ) n is negative */
COMPARE_BRANCH STD_ZLT, g, 1

/* (AND) ( x1 x2 -- x3 ) the bits both have; before a 0BRANCH, the branch
   taken when they have none */
DEFCODE STD_AND
    pop %eax
    mov record_ZBRANCH, %edx
    cmp (%esi), %edx
    je 1f
    and %eax, (%esp)
    jmp 3f
1:  pop %ecx
    lea 4(%esi), %esi
    test %eax, %ecx
    jnz 2f
    add (%esi), %esi
    jmp 3f
2:  lea 4(%esi), %esi
3:
ENDCODE STD_AND

/* (CELLS) ( n -- n*4 ) followed by a CREATE word without a DOES> part
   and +, the address n cells into its data, both cells skipped; and by
   @ after those, the cell there (a table look-up, CELLS TABLE + @).
   Looks at the next cells as I does (above). */
DEFCODE STD_CELLS
    mov (%esi), %edx
    cmpl $dodoes, (%edx)
    jne 8f
    cmpl $0, 4(%edx)
    jne 8f
    mov record_ADD, %ecx
    cmp 4(%esi), %ecx
    jne 8f
    pop %eax
    lea 8(%edx,%eax,4), %eax
    lea 8(%esi), %esi
    mov record_FETCH, %ecx
    cmp (%esi), %ecx
    jne 7f
    lea 4(%esi), %esi
    push (%eax)
    jmp 9f
7:  push %eax
    jmp 9f
8:  shll $2, (%esp)
9:
ENDCODE STD_CELLS

/* (CHARS) ( n -- n ) a character is one address unit */
DEFCODE STD_CHARS
ENDCODE STD_CHARS

/* (NIP) ( x1 x2 -- x2 ) */
DEFCODE STD_NIP
    pop %eax
    mov %eax, (%esp)
ENDCODE STD_NIP

/* (TUCK) ( x1 x2 -- x2 x1 x2 ) */
DEFCODE STD_TUCK
    pop %eax
    pop %edx
    push %eax
    push %edx
    push %eax
ENDCODE STD_TUCK

/* (2@) ( addr -- x1 x2 ) x2 at addr, x1 in the next cell */
DEFCODE STD_TWO_FETCH
    mov (%esp), %eax
    mov 4(%eax), %edx
    mov (%eax), %eax
    mov %edx, (%esp)
    push %eax
ENDCODE STD_TWO_FETCH

/* (2!) ( x1 x2 addr -- ) x2 at addr, x1 in the next cell */
DEFCODE STD_TWO_STORE
    mov (%esp), %eax
    mov 4(%esp), %edx
    mov %edx, (%eax)
    mov 8(%esp), %edx
    mov %edx, 4(%eax)
    lea 12(%esp), %esp
ENDCODE STD_TWO_STORE

/* (2OVER) ( x1 x2 x3 x4 -- x1 x2 x3 x4 x1 x2 ) */
DEFCODE STD_TWO_OVER
    push 12(%esp)
    push 12(%esp)
ENDCODE STD_TWO_OVER

/* (PICK) ( xu ... x0 u -- xu ... x0 xu ) */
DEFCODE STD_PICK
    mov (%esp), %eax
    mov 4(%esp,%eax,4), %eax
    mov %eax, (%esp)
ENDCODE STD_PICK

/* (NEGATE) ( n -- -n ) */
DEFCODE STD_NEGATE
    negl (%esp)
ENDCODE STD_NEGATE

/* (ABS) ( n -- u ) */
DEFCODE STD_ABS
    mov (%esp), %eax
    cltd
    xor %edx, %eax
    sub %edx, %eax
    mov %eax, (%esp)
ENDCODE STD_ABS

/* Keep the second cell unless the top one is to be chosen: ( n1 n2 -- n ),
   n2 taken when the jump on n2 against n1 is not. */
.macro CHOOSE label, keep_second
DEFCODE \label
    pop %eax
    cmp (%esp), %eax
    \keep_second 1f
    mov %eax, (%esp)
1:
ENDCODE \label
.endm

/* (MIN) ( n1 n2 -- n ) the smaller, signed */
CHOOSE STD_MIN, jge
/* (MAX) ( n1 n2 -- n ) the greater, signed */
CHOOSE STD_MAX, jle

/* Signed division ( n1 n2 -- x ), the quotient toward zero: x is the
   quotient (EAX) or the remainder (EDX). */
.macro DIVIDE label, result
DEFCODE \label
    pop %ecx
    pop %eax
    cltd
    idiv %ecx
    push \result
ENDCODE \label
.endm

/* (/) ( n1 n2 -- quot ) signed division, quotient toward zero */
DIVIDE STD_SLASH, %eax
/* (MOD) ( n1 n2 -- rem ) the remainder of that division */
DIVIDE STD_MOD, %edx

/* (WITHIN) ( x low high -- flag ) low <= x < high, the range taken
   round the circle of cells: x-low is below high-low, unsigned */
DEFCODE STD_WITHIN
    pop %edx
    pop %ecx
    mov (%esp), %eax
    sub %ecx, %eax
    sub %ecx, %edx
    cmp %edx, %eax
    sbb %eax, %eax
    mov %eax, (%esp)
ENDCODE STD_WITHIN

/* A constant of the threaded mode (standard/lib/98-primitives.fs): its
   body is the colon definition's LIT x EXIT, which SEE lists and >BODY
   finds, and its code pushes x straight from there (the cell that
   (LIT-CELL) of standard/lib/01-core.fs names). */
    ROUTINE_START doconst, machine_code
    push 8(%eax)
    NEXT
    END_ROUTINE doconst

/* (DOCONST) ( -- addr ) the code of the threaded mode's constants */
DEFCONST STD_DOCONST, doconst

/* (TRUE) ( -- true ) */
DEFCONST STD_TRUE, -1

/* (FALSE) ( -- false ) */
DEFCONST STD_FALSE, 0

/* HEAP_CALL routine: call a host service with EAX as its one argument,
   the machine recorded as by SYSCALL1; the result in EAX. The call goes
   through a register, as the SYSCALL words' do, so that INLINE may copy
   the code. */
.macro HEAP_CALL routine
    mov %esp, saved_sp
    mov %ebp, saved_rp
    HOST_ENTER
    mov %eax, (%esp)
    mov $\routine, %eax
    call *%eax
    HOST_LEAVE
.endm

/* (ALLOCATE) ( u -- addr ior ) u bytes of the heap (standard/heap.cpp),
   8-byte aligned; ior 0, or -59 and an address of 0. A small block is
   the first of its class's free list; an empty list and a large block
   are the host's work. One NEXT, at the end, so that native code may
   copy the word in line. */
DEFCODE STD_ALLOCATE
    mov (%esp), %eax
    cmp $HEAP_SMALL_LIMIT, %eax
    ja 1f
    movzbl heap_size_class(%eax), %ecx
    mov heap_free_lists(%ecx), %edx
    test %edx, %edx
    jz 1f
    mov (%edx), %eax
    mov %eax, heap_free_lists(%ecx)
    mov %edx, (%esp)
    push $0
    jmp 2f
1:  HEAP_CALL heap_allocate
    mov %eax, (%esp)
    neg %eax
    sbb %eax, %eax
    not %eax
    and $-59, %eax
    push %eax
2:
ENDCODE STD_ALLOCATE

/* (FREE) ( addr -- ior ) give a block back to the heap; ior 0, or -60
   for an address inside the small heap that is not 8-byte aligned, or
   one in the data area or the return stack (heap.cpp). A
   small block goes on its class's free list; a misaligned address and
   any other block are the host's work. */
DEFCODE STD_FREE
    mov (%esp), %eax
    test $7, %al
    jnz 1f
    mov %eax, %ecx
    shr $16, %ecx
    movzbl heap_region_class(%ecx), %ecx
    test %ecx, %ecx
    jz 1f
    mov heap_free_lists(%ecx), %edx
    mov %edx, (%eax)
    mov %eax, heap_free_lists(%ecx)
    movl $0, (%esp)
    jmp 2f
1:  HEAP_CALL heap_free
    mov %eax, (%esp)
2:
ENDCODE STD_FREE

/* (RESIZE) ( addr u -- addr' ior ) the block moved or grown to u bytes,
   its contents kept up to the smaller size; ior 0, or -61 with addr and
   the block as they were. An addr of 0 allocates. */
DEFCODE STD_RESIZE
    mov %esp, saved_sp
    mov %ebp, saved_rp
    HOST_ENTER
    mov (%ebx), %eax
    mov %eax, 4(%esp)
    mov 4(%ebx), %eax
    mov %eax, (%esp)
    mov $heap_resize, %eax
    call *%eax
    HOST_LEAVE
    test %eax, %eax
    jz 1f
    mov %eax, 4(%esp)
    movl $0, (%esp)
    jmp 2f
1:  movl $-61, (%esp)
2:
ENDCODE STD_RESIZE

/* (HEAP-ROOM) ( -- ior ) 0, or -8 while the system's reserve of host
   memory is spent and cannot be had again (standard/heap_reserve.cpp) */
DEFCODE HEAP_ROOM
    push %eax
    HEAP_CALL heap_room
    mov %eax, (%esp)
ENDCODE HEAP_ROOM

/* (COMPARE) ( addr1 u1 addr2 u2 -- n ) -1, 0 or 1 as string 1 sorts
   before, with or after string 2: the first bytes that differ, unsigned,
   else the lengths */
DEFCODE STD_COMPARE
    pop %edx
    pop %edi
    pop %ecx
    pop %ebx
    mov %ecx, %eax
    sub %edx, %eax
    push %eax
    cmp %edx, %ecx
    jle 1f
    mov %edx, %ecx
1:  test %ecx, %ecx
    jle 3f
    movzbl (%ebx), %eax
    movzbl (%edi), %edx
    sub %edx, %eax
    jnz 2f
    inc %ebx
    inc %edi
    dec %ecx
    jmp 1b
2:  mov %eax, (%esp)
3:  pop %eax
    test %eax, %eax
    jz 4f
    sar $31, %eax
    or $1, %eax
4:  push %eax
ENDCODE STD_COMPARE

/* (/STRING) ( addr u n -- addr+n u-n ) */
DEFCODE STD_SLASH_STRING
    pop %eax
    add %eax, 4(%esp)
    sub %eax, (%esp)
ENDCODE STD_SLASH_STRING

/* (?STACK) ( -- ) a stack that holds less than nothing is emptied and
   -4 thrown. The guard above the stack's base (machine/standard_stack.h)
   has already stopped any word that read or wrote a cell there; this
   catches one that only moved the stack pointer past it (DROP, 2DROP).
   Native code copies a primitive this short in line, so the way to
   machine_throw is an absolute address, not a relative jump. */
DEFCODE QSTACK
    mov machine_s0, %eax
    cmp %eax, %esp
    jbe 1f
    mov %eax, %esp
    mov %esp, var_SZ
    mov $-4, %eax
    mov $machine_throw, %ecx
    jmp *%ecx
1:
ENDCODE QSTACK

/* (GUARDED-STACK) ( i*x -- ) the standard interpreter's data stack: the
   area with the guard above its base (machine/standard_stack.cpp) becomes
   the stack, empty, and S0 its base; the process stack's S0 is kept for a
   restart into the built-in interpreter, which checks the start-up cells
   above it. The guard starts at the base: the mode's native code reads no
   cell threaded code would not (docs/standard.md, "Stack underflow"). */
DEFCODE GUARDED_STACK
    cmpl $0, process_stack_s0
    jne 1f
    mov machine_s0, %eax
    mov %eax, process_stack_s0
    mov standard_stack_top, %esp
    mov %esp, machine_s0
    mov %esp, var_SZ
    mov %esp, standard_stack_s0
1:
ENDCODE GUARDED_STACK

/* (START-ARGS) ( -- addr ) the start-up cells argc, argv and envp, as the
   switches left them: ARGC and ARGV of this mode read them here, since
   nothing lies above the guarded stack's base */
DEFCONST START_ARGS, s0_block_copy

/* (RESCUE) ( -- addr ) the xt of the standard interpreter's last resort
   ( n -- ), run by standard_restart; 0 until the boot source sets it */
DEFVAR RESCUE

/* (QUIT-XT) ( -- addr ) the xt of the standard QUIT, which the built-in
   QUIT runs in its place; 0 until the boot source sets it */
DEFVAR QUIT_XT

/*
 * code_STD_QUIT: the built-in QUIT's codeword in the standard mode, which
 * the switch chooses: once (QUIT-XT) is set, QUIT empties the return
 * stack, as its own body would first, and runs the standard QUIT; before,
 * its own threaded body. EAX holds QUIT's CFA, as NEXT left it.
 */
    ROUTINE_START code_STD_QUIT, machine_code
    mov var_QUIT_XT, %ecx
    test %ecx, %ecx
    jz docol
    mov var_RZ, %ebp
    mov %ecx, %eax
    jmp *(%eax)
    END_ROUTINE code_STD_QUIT

/* (UNMOVABLE?) ( xt -- flag ) true if xt is a built-in word whose code
   INLINE cannot copy (the code column of machine/words.def and
   mode_words.def is not COPY) */
DEFCODE_SAVED UNMOVABLE_Q
    pop %ecx
    SAVE_MACHINE
    HOST_ENTER
    mov %ecx, (%esp)
    call unmovable_word
    HOST_LEAVE
    push %eax
ENDCODE UNMOVABLE_Q

/* (CATCH-FRAME?) ( marker -- flag ) true if a return-stack cell from the
   top up to R0 holds marker (a catch frame's, the prelude CATCH's): the
   prelude THROW's own search (prelude/06-exceptions.fs), in machine code
   for the mode's THROW, which asks before every throw */
DEFCODE CATCH_FRAME_Q
    pop %eax
    mov %ebp, %ecx
    mov var_RZ, %edx
    sub $4, %edx
1:  mov %ecx, %ebx               /* on while cell - (R0 - 4) < 0 */
    sub %edx, %ebx
    jns 2f
    cmp %eax, (%ecx)
    je 3f
    add $4, %ecx
    jmp 1b
2:  push $0
    NEXT
3:  push $-1
ENDCODE CATCH_FRAME_Q

/* (NO-CATCH) ( n rp -- ) THROW's way out when it finds no catch frame:
   the machine's last resort (restart_routine) takes n */
DEFCODE NO_CATCH
    pop %eax
    pop %eax
    jmp machine_restart
ENDCODE NO_CATCH

/*
 * standard_restart: the standard mode's last resort, which the switch puts
 * in restart_routine (machine/throw.S). machine_restart comes here with the
 * code in EAX for a THROW that found no catch frame and for a fault that
 * THROW itself could not take. The word in (RESCUE) runs with the code on
 * the stack, an empty return stack and the stack bases mended; it never
 * returns. The cell is emptied while it runs, and the word puts itself back
 * once the interpreter is whole again, so a rescue that fails in turn (and
 * a THROW before the boot source set the cell) gets the built-in restart.
 */
    ROUTINE_START standard_restart, machine_code
    mov var_RESCUE, %ecx
    test %ecx, %ecx
    jz standard_builtin_restart
    movl $0, var_RESCUE
    mov return_stack_end, %ebp
    mov %ebp, var_RZ
    mov machine_s0, %edx
    mov %edx, var_SZ
    push %eax
    mov %ecx, %eax
    jmp *(%eax)
    END_ROUTINE standard_restart

/* The built-in restart runs on the process stack, as the built-in
   interpreter wants it: back to its S0, empty, if (GUARDED-STACK) left it. */
    ROUTINE_START standard_builtin_restart, machine_code
    mov process_stack_s0, %edx
    test %edx, %edx
    jz builtin_restart
    mov %edx, machine_s0
    mov %edx, var_SZ
    mov %edx, %esp
    jmp builtin_restart
    END_ROUTINE standard_builtin_restart

/* (MODES) ( -- bits ) the MODE_ bits of this run (machine/modes.h) */
DEFCODE MODES
    push active_modes
ENDCODE MODES

/* The host helpers, as service handles for the SYSCALL words. */
/* (HOST-READ-LINE) ( -- handle ) the service reading a line: fd, buffer, max; the count, -1 at the end, -2 on failure */
DEFCONST HOST_READ_LINE, standard_read_line
/* (HOST-CONSOLE-LINE) ( -- handle ) the service reading a console line: buffer, max; the count without the newline, or -1 */
DEFCONST HOST_CONSOLE_LINE, standard_console_line
/* (HOST-CONSOLE-SOURCE) ( -- handle ) the service reading a console line of any length: the address of the length cell; the line's address, the length stored, -1 at the end */
DEFCONST HOST_CONSOLE_SOURCE, standard_console_source
/* (HOST-KEY) ( -- handle ) the service reading one key from a terminal: the key, -1 at the end, -2 for no terminal */
DEFCONST HOST_KEY, standard_terminal_key
/* (HOST-FILE-OP) ( -- handle ) the service of the file operations: arguments, operation (file_operations.cpp) */
DEFCONST HOST_FILE_OP, standard_file_operation
/* (HOST-FIND-IN) ( -- handle ) the service searching one word list: word list, length, name; the header or 0 (name_index.cpp) */
DEFCONST HOST_FIND_IN, standard_find_in
/* (HOST-NEXT-IN) ( -- handle ) the service walking a word list: word list, header or 0 for the newest; the next older header in it, or 0 */
DEFCONST HOST_NEXT_IN, standard_next_in
/* (HOST-DEFAULT-WORDS) ( -- handle ) the service naming the newest header of the default mode's dictionary, whose words of other names than the standard's give way in the search order from then on */
DEFCONST HOST_DEFAULT_WORDS, standard_default_words
/* (HOST-WORDLIST-OF) ( -- handle ) the service naming a header's word list: header; the word list, or 0; the index is brought up to date */
DEFCONST HOST_WORDLIST_OF, standard_wordlist_of
/* (HOST-GIVES-WAY?) ( -- handle ) the service telling whether a header is a default-mode word that gives way in the search order: header; true or false */
DEFCONST HOST_GIVES_WAY, standard_gives_way
/* (HOST-CLOCK) ( -- handle ) the service reading the clock: the address of three cells, which get the microseconds since 1970 (low, high) and the milliseconds modulo 2^32 (clock.cpp) */
DEFCONST HOST_CLOCK, standard_clock
/* (SEARCH-ORDER) ( -- addr ) the current word list, the order's depth, then its word lists, the first searched first (name_index.cpp) */
DEFCONST SEARCH_ORDER, std_search_order
/* FORTH-WORDLIST ( -- wid ) the word list of the standard words and all the mode's own */
DEFCONST FORTH_WORDLIST, std_forth_wordlist
/* (LIBRARY-LINES) ( -- addr ) the embedded standard library, a list of lines */
DEFCONST LIBRARY_LINES, standard_library_lines
