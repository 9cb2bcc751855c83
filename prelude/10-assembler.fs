\ Tarnwick prelude, section 10: machine-code words.
\
\ A code word is written  : name  assembler words  ;CODE  and runs its
\ bytes directly: ESI is IP, ESP the data stack, EBP the return stack;
\ EAX ECX EDX EBX EDI are free. The numbers here are hexadecimal.

HEX
\ NEXT's bytes, AD FF 20: lodsl, jmp *(%eax), as machine.inc's NEXT.
: NEXT ( -- ) IMMEDIATE AD C, FF C, 20 C, ;
\ End a code word: NEXT, align, make it visible and point its codeword
\ at its own body.
: ;CODE ( -- ) IMMEDIATE
    [COMPILE] NEXT ALIGN
    LATEST @ DUP HIDDEN DUP >DFA SWAP >CFA !
    [COMPILE] [ ;

\ Register numbers in the order of the instruction encoding
: EAX ( -- 0 ) IMMEDIATE 0 ;
: ECX ( -- 1 ) IMMEDIATE 1 ;
: EDX ( -- 2 ) IMMEDIATE 2 ;
: EBX ( -- 3 ) IMMEDIATE 3 ;
: ESP ( -- 4 ) IMMEDIATE 4 ;
: EBP ( -- 5 ) IMMEDIATE 5 ;
: ESI ( -- 6 ) IMMEDIATE 6 ;
: EDI ( -- 7 ) IMMEDIATE 7 ;

: PUSH ( r -- ) IMMEDIATE 50 + C, ;
: POP ( r -- ) IMMEDIATE 58 + C, ;
: RDTSC ( -- ) IMMEDIATE 0F C, 31 C, ;
DECIMAL

\ The time-stamp counter, low half below the high half.
: RDTSC ( -- lsb msb ) RDTSC EAX PUSH EDX PUSH ;CODE

HEX
: =NEXT ( addr -- flag )
    DUP C@ AD <> IF DROP FALSE EXIT THEN
    1+ DUP C@ FF <> IF DROP FALSE EXIT THEN
    1+ C@ 20 = ;
DECIMAL

\ Copy a routine's bytes up to its NEXT.
: (INLINE) ( cfa -- ) @ BEGIN DUP =NEXT NOT WHILE DUP C@ C, 1+ REPEAT DROP ;

\ Copy the machine code of the named word into the code word being
\ defined. Colon definitions are refused, and so are the words whose
\ code cannot be moved: CREATE and DOES> words, the words that read
\ operands after their own cell, and the primitives that call routines
\ by relative address. The build writes the list of those built-in
\ words, OVER ['] name = OR for each, where the line \ @inline_refusals.fs
\ stands: the rows of machine/words.def marked REFUSED(n), in that order
\ (prelude/word_lists.cpp).
: INLINE ( "name" -- ) IMMEDIATE
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    >CFA DUP @ DOCOL = IF DROP ." Cannot INLINE FORTH words" CR ABORT THEN
    DUP @ DODOES =
    \ @inline_refusals.fs
    IF ." Cannot INLINE " CFA> ID. CR ABORT THEN
    (INLINE) ;

HIDE =NEXT
