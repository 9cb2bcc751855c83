/*
 * Word parsing and number conversion: parse_word, parse_number and the
 * primitives WORD, NUMBER and CHAR.
 *
 * Registers: ESI IP, ESP data stack, EBP return stack. The internal
 * routines keep ESI and EBP and may change EAX EBX ECX EDX EDI.
 * Delimiters are the bytes 0 to 32; a backslash where a word would start
 * skips to the end of the line. A word keeps at most 31 characters.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

#define BACKSLASH 92
#define NEWLINE   10
#define BLANK     32
#define MINUS     45
#define DIGIT_0   48
#define DIGIT_9   57
#define LETTER_A  65
#define MAX_WORD  F_LENMASK      /* the longest name a header holds */

/* parse_word: the next word into word_buffer; EAX = its length, 1..31. */
    ROUTINE parse_word
1:  call next_key
    cmp $BACKSLASH, %eax
    jne 3f
2:  call next_key
    cmp $NEWLINE, %eax
    jne 2b
    jmp 1b
3:  cmp $BLANK, %eax
    jbe 1b
    push $0                      /* the count of stored characters */
4:  mov (%esp), %ecx
    cmp $MAX_WORD, %ecx
    jae 5f
    movb %al, word_buffer(%ecx)
    inc %ecx
    mov %ecx, (%esp)
5:  call next_key
    cmp $BLANK, %eax
    ja 4b
    pop %eax
    ret
    END_ROUTINE parse_word

/*
 * parse_number: EDI = address, ECX = length. Returns EAX = the value and
 * ECX = the count of unconverted characters. The value is multiplied by
 * BASE before each further character is examined, so a conversion that
 * stops early keeps that extra factor.
 */
    ROUTINE parse_number
    xor %eax, %eax
    test %ecx, %ecx
    jz 9f
    xor %ebx, %ebx               /* sign flag */
    cmpb $MINUS, (%edi)
    jne 2f
    inc %ebx
    inc %edi
    dec %ecx
    jnz 2f
    inc %ecx                     /* a lone minus sign: 0, 1 unconverted */
    ret
2:  movzbl (%edi), %edx
    cmp $DIGIT_0, %edx
    jb 8f
    cmp $DIGIT_9, %edx
    ja 3f
    sub $DIGIT_0, %edx
    jmp 4f
3:  cmp $LETTER_A, %edx
    jb 8f
    sub $(LETTER_A - 10), %edx   /* 'A' is 10 */
4:  cmp var_BASE, %edx
    jae 8f
    add %edx, %eax
    inc %edi
    dec %ecx
    jz 8f
    imul var_BASE, %eax
    jmp 2b
8:  test %ebx, %ebx
    jz 9f
    neg %eax
9:  ret
    END_ROUTINE parse_number

/* WORD ( -- addr len ) the next word of the input, in the word buffer */
DEFCODE_SAVED WORD
    SAVE_MACHINE
    call parse_word
    push $word_buffer
    push %eax
ENDCODE WORD

/* NUMBER ( addr len -- n u ) convert in BASE; u characters unconverted */
DEFCODE_SAVED NUMBER
    pop %ecx
    pop %edi
    SAVE_MACHINE
    call parse_number
    push %eax
    push %ecx
ENDCODE NUMBER

/* CHAR ( -- char ) the first character of the next word */
DEFCODE_SAVED CHAR
    SAVE_MACHINE
    call parse_word
    movzbl word_buffer, %eax
    push %eax
ENDCODE CHAR
