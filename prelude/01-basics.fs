\ Tarnwick prelude, section 1: arithmetic and character words, the
\ compiling words and the control structures.
\ Until ( is defined at the end of this section, stack comments are
\ backslash comments on the line before each definition.

\ / ( a b -- quot ) signed division, truncated toward zero
: / /MOD SWAP DROP ;
\ MOD ( a b -- rem ) the remainder has the sign of a
: MOD /MOD DROP ;

\ '\n' ( -- 10 ) the newline character
: '\n' 10 ;
\ BL ( -- 32 ) the blank
: BL 32 ;
\ CR ( -- ) a newline, no carriage-return byte
: CR '\n' EMIT ;
\ SPACE ( -- )
: SPACE BL EMIT ;

\ NEGATE ( n -- -n )
: NEGATE 0 SWAP - ;
\ TRUE ( -- -1 )
: TRUE -1 ;
\ FALSE ( -- 0 )
: FALSE 0 ;
\ NOT ( x -- flag ) logical negation: -1 for 0, else 0
: NOT 0= ;

\ LITERAL ( x -- ) compile x as a literal
: LITERAL IMMEDIATE ['] LIT , , ;
\ HERE ( -- addr ) the next free byte of the data area
: HERE DP @ ;

\ The character words
: ':' 58 ;   \ ( -- 58 )
: ';' 59 ;   \ ( -- 59 )
: '(' 40 ;   \ ( -- 40 )
\ [CHAR] ( "name" -- ) compile the first character of the next word
: [CHAR] IMMEDIATE CHAR ['] LIT , , ;
: ')' 41 ;   \ ( -- 41 )
: '"' 34 ;   \ ( -- 34 )
: 'A' 65 ;   \ ( -- 65 )
: '0' 48 ;   \ ( -- 48 )
: '-' 45 ;   \ ( -- 45 )
: '.' 46 ;   \ ( -- 46 )

\ [COMPILE] ( "name" -- ) compile the next word, immediate or not.
\ An unknown name is reported as "name ?" and the rest of the input line
\ is dropped; the interpreter restarts, as after a parse error. The
\ 0BRANCH's offset, 36 bytes, skips its own cell and the eight cells of
\ that report (TELL to QUIT) to land on ROT.
: [COMPILE] IMMEDIATE
    WORD 2DUP (FIND) ?DUP 0= 0BRANCH [ 36 , ]
    TELL SPACE [CHAR] ? EMIT CR ABEND QUIT
    ROT 2DROP >CFA , ;

\ RECURSE ( -- ) compile a call of the word being defined
: RECURSE IMMEDIATE LATEST @ >CFA , ;

\ Control structures. An orig is the address of a forward offset cell,
\ filled in later; a dest is the HERE a backward branch returns to.
\ Offsets count bytes from the offset cell itself.

\ IF ( -- orig )
: IF IMMEDIATE ['] 0BRANCH , HERE 0 , ;
\ THEN ( orig -- )
: THEN IMMEDIATE DUP HERE SWAP - SWAP ! ;
\ ELSE ( orig1 -- orig2 )
: ELSE IMMEDIATE ['] BRANCH , HERE 0 , SWAP DUP HERE SWAP - SWAP ! ;
\ BEGIN ( -- dest )
: BEGIN IMMEDIATE HERE ;
\ UNTIL ( dest -- )
: UNTIL IMMEDIATE ['] 0BRANCH , HERE - , ;
\ AGAIN ( dest -- )
: AGAIN IMMEDIATE ['] BRANCH , HERE - , ;
\ WHILE ( dest -- orig dest )
: WHILE IMMEDIATE ['] 0BRANCH , HERE 0 , SWAP ;
\ REPEAT ( orig dest -- )
: REPEAT IMMEDIATE ['] BRANCH , HERE - , DUP HERE SWAP - SWAP ! ;
\ UNLESS ( -- orig ) IF on the negated flag
: UNLESS IMMEDIATE ['] NOT , [COMPILE] IF ;

\ ( ( -- ) comment up to the matching ), nested pairs included
: ( IMMEDIATE
    1 BEGIN
        KEY DUP '(' = IF DROP 1+ ELSE ')' = IF 1- THEN THEN
    DUP 0= UNTIL DROP ;
