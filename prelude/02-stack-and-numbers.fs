\ Tarnwick prelude, section 2: stack words and number output.
\ ROT is ( a b c -- c a b ) and -ROT ( a b c -- b c a ) here.

: NIP ( x y -- y ) SWAP DROP ;
: TUCK ( x y -- y x y ) DUP ROT ;
\ u PICK copies the cell u places below u; DSP@ then points at 4(u+1).
: PICK ( xu ... x0 u -- xu ... x0 xu ) 1+ 4 * DSP@ + @ ;
: SPACES ( n -- ) BEGIN DUP 0> WHILE SPACE 1- REPEAT DROP ;

: DECIMAL ( -- ) 10 BASE ! ;
: HEX ( -- ) 16 BASE ! ;

\ The digits of u and nothing else: the building block of all the
\ number printing below. The second U. later adds the space.
: U. ( u -- )
    BASE @ U/MOD ?DUP IF RECURSE THEN
    DUP 10 < IF '0' ELSE 10 - 'A' THEN + EMIT ;

\ Every cell from the deepest up, unsigned in BASE; the walk compares
\ address differences, so it does not matter where the stack lies.
: .S ( -- )
    '(' EMIT SPACE DSP@ S0 @ 4-
    BEGIN 2DUP SWAP - 0>= WHILE DUP @ U. SPACE 4- REPEAT
    2DROP ')' EMIT SPACE ;

: UWIDTH ( u -- width ) BASE @ U/MOD NIP ?DUP IF RECURSE 1+ ELSE 1 THEN ;
: U.R ( u width -- ) OVER UWIDTH - SPACES U. ;
: .R ( n width -- )
    SWAP DUP 0< IF NEGATE SWAP 1- TRUE ELSE SWAP FALSE THEN  ( m field sign )
    ROT OVER UWIDTH - SPACES SWAP IF '-' EMIT THEN U. ;
: . ( n -- ) 0 .R SPACE ;
: U. ( u -- ) U. SPACE ;
: ? ( addr -- ) @ . ;

: MIN ( a b -- min ) 2DUP < IF DROP ELSE NIP THEN ;
: MAX ( a b -- max ) 2DUP > IF DROP ELSE NIP THEN ;
: WITHIN ( x low high -- flag ) ROT OVER <= IF SWAP < ELSE 2DROP FALSE THEN ;
\ S0 minus the pointer, less the cell that holds the S0 value itself
: DEPTH ( -- n ) S0 @ DSP@ - 4- 4 / ;

: ALIGNED ( addr -- addr' ) 3 + 3 INVERT AND ;
: ALIGN ( -- ) HERE ALIGNED DP ! ;
: C, ( char -- ) HERE C! 1 DP +! ;
