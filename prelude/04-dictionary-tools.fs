\ Tarnwick prelude, section 4: looking into the dictionary and memory,
\ and the CASE structure.

VARIABLE WORDLEN   \ the length of the name ID. printed last
: ID. ( header -- ) 4+ DUP C@ F_LENMASK AND DUP WORDLEN ! SWAP 1+ SWAP TELL ;
: ?HIDDEN ( header -- flag ) 4+ C@ F_HIDDEN AND ;
: ?IMMEDIATE ( header -- flag ) 4+ C@ F_IMMED AND ;

VARIABLE LINELEN   \ characters WORDS or SEE put on the current line
\ Every visible name, newest first; a line ends once it passes 70.
: WORDS ( -- )
    0 LINELEN ! LATEST @
    BEGIN ?DUP WHILE
        DUP ?HIDDEN NOT IF
            DUP ID. SPACE WORDLEN @ 1+ LINELEN +!
            LINELEN @ 70 > IF CR 0 LINELEN ! THEN
        THEN
        @
    REPEAT CR ;

\ Remove the named word and everything defined after it.
: FORGET ( "name" -- )
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    DUP @ LATEST ! DP ! ;

\ Up to 16 bytes a line in hexadecimal, then as characters; the first
\ line takes the odd bytes so that the rest are full.
: DUMP ( addr len -- )
    BASE @ ROT HEX                              ( base addr len )
    BEGIN ?DUP WHILE
        2DUP 1- 15 AND 1+                       ( base addr len addr k )
        OVER 8 U.R SPACE
        2DUP BEGIN ?DUP WHILE SWAP DUP C@ 2 .R SPACE 1+ SWAP 1- REPEAT DROP
        2DUP BEGIN ?DUP WHILE
            SWAP DUP C@ DUP 32 128 WITHIN NOT IF DROP '.' THEN EMIT 1+ SWAP 1-
        REPEAT DROP
        CR NIP TUCK - ROT + SWAP                ( base addr+k len-k )
    REPEAT DROP BASE ! ;

\ CASE x OF ... ENDOF ... ENDCASE: the selector stays on the stack while
\ each OF compares; a match drops it, and ENDCASE drops it otherwise.
: CASE ( -- 0 ) IMMEDIATE 0 ;
: OF ( -- orig ) IMMEDIATE ['] OVER , ['] = , [COMPILE] IF ['] DROP , ;
: ENDOF ( orig1 -- orig2 ) IMMEDIATE [COMPILE] ELSE ;
: ENDCASE ( 0 orig ... -- ) IMMEDIATE ['] DROP , BEGIN ?DUP WHILE [COMPILE] THEN REPEAT ;

\ The newest header whose CFA is exactly cfa, hidden ones included.
: CFA> ( cfa -- header | 0 )
    LATEST @ BEGIN ?DUP WHILE 2DUP >CFA = IF NIP EXIT THEN @ REPEAT DROP 0 ;

\ Print a definition back as source. A definition ends where the next
\ header begins, or at HERE. Cells that are no word's CFA (loop offsets,
\ data, machine code) print as their value in parentheses.
: SEE ( "name" -- )
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    HERE LATEST @                               ( h end k )
    BEGIN 2 PICK OVER <> WHILE NIP DUP @ REPEAT DROP SWAP   ( end h )
    ':' EMIT SPACE DUP ID. SPACE
    DUP ?IMMEDIATE IF ." IMMEDIATE " THEN
    >DFA 0 LINELEN !                            ( end p )
    BEGIN 2DUP - 0> WHILE
        DUP @ CASE
        ['] LIT OF 4+ DUP @ . 5 LINELEN +! ENDOF
        ['] LITSTRING OF
            [CHAR] S EMIT '"' EMIT SPACE
            4+ DUP @ DUP 5 + LINELEN +! SWAP 4+ SWAP 2DUP TELL
            '"' EMIT SPACE + ALIGNED 4-
        ENDOF
        ['] 0BRANCH OF ." 0BRANCH ( " 4+ DUP @ . ." ) " 17 LINELEN +! ENDOF
        ['] BRANCH OF ." BRANCH ( " 4+ DUP @ . ." ) " 17 LINELEN +! ENDOF
        ['] ['] OF
            ." ['] " 4+ DUP @ DUP CFA> ?DUP IF NIP ID. SPACE ELSE . 0 WORDLEN ! THEN
            WORDLEN @ 4+ LINELEN +!
        ENDOF
        ['] EXIT OF 2DUP 4+ <> IF ." EXIT " 5 LINELEN +! THEN ENDOF
            DUP CFA> ?DUP IF
                ID. SPACE WORDLEN @ 1+
            ELSE
                ." ( " DUP . ." ) " 5
            THEN LINELEN +!
        ENDCASE
        LINELEN @ 70 > IF CR 0 LINELEN ! THEN
        4+
    REPEAT 2DROP ';' EMIT CR ;
