\ Tarnwick standard library: XCHAR and XCHAR EXT. An xchar is a Unicode
\ code point, stored in UTF-8: one to four bytes, a lead byte and its
\ continuation bytes (10xxxxxx). The standard's characters stay bytes.

\ The bytes of the xchar whose lead byte is c; 0 for a byte that cannot
\ start one.
: (LEAD-SIZE) ( c -- n )
    DUP $80 U< IF DROP 1 EXIT THEN
    DUP $C0 U< IF DROP 0 EXIT THEN
    DUP $E0 U< IF DROP 2 EXIT THEN
    DUP $F0 U< IF DROP 3 EXIT THEN
    $F8 U< IF 4 ELSE 0 THEN ;
: XC-SIZE ( xchar -- u )
    DUP $80 U< IF DROP 1 EXIT THEN
    DUP $800 U< IF DROP 2 EXIT THEN
    $10000 U< IF 3 ELSE 4 THEN ;
\ A malformed lead byte is -77; the size counts only bytes inside the string.
: X-SIZE ( xc-addr u1 -- u2 )
    DUP 0= IF NIP EXIT THEN
    SWAP C@ (LEAD-SIZE) DUP 0= IF -77 THROW THEN MIN ;
: XC!+ ( xchar xc-addr1 -- xc-addr2 )
    OVER $80 U< IF TUCK C! 1+ EXIT THEN
    SWAP DUP XC-SIZE DUP >R                       ( addr x n  R: n )
    \ the continuation bytes from the last, six bits each
    BEGIN 1- DUP WHILE
        >R DUP $3F AND $80 OR 2 PICK R@ + C! 6 RSHIFT R>
    REPEAT DROP
    \ the lead byte: as many high bits set as the xchar has bytes
    $FF00 R@ RSHIFT $FF AND OR OVER C! R> + ;
: XC!+? ( xchar xc-addr1 u1 -- xc-addr2 u2 flag )
    >R OVER XC-SIZE R@ OVER U< IF DROP NIP R> FALSE EXIT THEN
    >R XC!+ R> R> SWAP - TRUE ;
: XC, ( xchar -- ) HERE XC!+ HERE - ALLOT ;
\ A continuation byte where a lead is expected is taken as it is.
: XC@+ ( xc-addr1 -- xc-addr2 xchar )
    COUNT DUP (LEAD-SIZE) DUP 2 < IF DROP EXIT THEN  ( addr c n )
    TUCK $7F SWAP 1+ RSHIFT AND SWAP 1 ?DO       ( addr x )
        >R COUNT $3F AND R> 6 LSHIFT OR
    LOOP ;
: XCHAR+ ( xc-addr1 -- xc-addr2 ) XC@+ DROP ;
: XCHAR- ( xc-addr1 -- xc-addr2 ) BEGIN 1- DUP C@ $C0 AND $80 <> UNTIL ;
CREATE (XC-BUFFER) 4 ALLOT
: (XC>STRING) ( xchar -- addr u ) (XC-BUFFER) XC!+ (XC-BUFFER) TUCK - ;
: XEMIT ( xchar -- ) DUP $80 U< IF EMIT ELSE (XC>STRING) TYPE THEN ;
: XKEY ( -- xchar )
    KEY DUP (LEAD-SIZE) DUP 2 < IF DROP EXIT THEN
    TUCK $7F SWAP 1+ RSHIFT AND SWAP 1 ?DO KEY $3F AND SWAP 6 LSHIFT OR LOOP ;
: XKEY? ( -- flag ) KEY? ;

\ ---------------------------------------------------------- XCHAR EXT
: +X/STRING ( xc-addr1 u1 -- xc-addr2 u2 ) OVER DUP XCHAR+ SWAP - /STRING ;
: X\STRING- ( xc-addr u1 -- xc-addr u2 ) DUP 0= IF EXIT THEN 2DUP + XCHAR- NIP OVER - ;
\ The last xchar is kept when its lead byte's size reaches the end exactly.
: -TRAILING-GARBAGE ( xc-addr u1 -- xc-addr u2 )
    DUP 0= IF EXIT THEN
    2DUP + DUP XCHAR- 3 PICK MAX                 ( addr u end last )
    DUP C@ (LEAD-SIZE) OVER + ROT = IF DROP EXIT THEN
    NIP OVER - ;
: XHOLD ( xchar -- ) (XC>STRING) HOLDS ;
: EKEY>XCHAR ( u -- u false | xchar true ) DUP $110000 U< ;
: CHAR ( "name" -- xchar ) PARSE-NAME IF XC@+ NIP ELSE DROP 0 THEN ;
: [CHAR] ( "name" -- ) CHAR (LIT,) ; IMMEDIATE
(COMPILE-ONLY) [CHAR]
\ An xchar delimiter of more than one byte is found as its bytes.
: PARSE ( xchar "ccc<xchar>" -- c-addr u )
    DUP $80 U< IF PARSE EXIT THEN
    (XC>STRING) 2>R SOURCE >IN @ /STRING
    2DUP 2R@ SEARCH IF
        DROP NIP OVER -  DUP R@ + >IN +!    \ past the delimiter
    ELSE 2DROP DUP >IN +! THEN 2R> 2DROP ;
\ Display widths: a table of ranges (low, high, width) from the Unicode
\ East Asian wide characters and the combining marks; others are 1, the
\ control characters 0.
CREATE (WIDTHS)
    $0300 , $036F , 0 ,   $0483 , $0489 , 0 ,   $0591 , $05BD , 0 ,
    $0610 , $061A , 0 ,   $064B , $065F , 0 ,   $0E31 , $0E3A , 0 ,
    $1100 , $115F , 2 ,   $200B , $200F , 0 ,   $20D0 , $20FF , 0 ,
    $2E80 , $303E , 2 ,   $3041 , $33FF , 2 ,   $3400 , $4DBF , 2 ,
    $4E00 , $9FFF , 2 ,   $A000 , $A4CF , 2 ,   $AC00 , $D7A3 , 2 ,
    $F900 , $FAFF , 2 ,   $FE00 , $FE0F , 0 ,   $FE20 , $FE2F , 0 ,
    $FE30 , $FE4F , 2 ,   $FF00 , $FF60 , 2 ,   $FFE0 , $FFE6 , 2 ,
    $1F300 , $1F64F , 2 ,   $1F900 , $1F9FF , 2 ,   $20000 , $3FFFD , 2 ,
HERE   \ where the table's last row ended, compiled into (WIDTHS-END)
: (WIDTHS-END) ( -- addr ) [ DUP ] LITERAL ; DROP
: XC-WIDTH ( xchar -- n )
    DUP $20 U< OVER $7F $A0 WITHIN OR IF DROP 0 EXIT THEN
    (WIDTHS-END) (WIDTHS) DO   \ a row: low (I), high (I CELL+), width (I 2 CELLS +)
        DUP I @ I CELL+ @ 1+ WITHIN IF DROP I 2 CELLS + @ UNLOOP EXIT THEN
    3 CELLS +LOOP DROP 1 ;
: X-WIDTH ( xc-addr u -- n )
    0 -ROT BEGIN DUP 0> WHILE
        OVER XC@+ NIP XC-WIDTH >R ROT R> + -ROT +X/STRING
    REPEAT 2DROP ;
