\ Tarnwick standard library: FLOATING and FLOATING EXT. The stack,
\ the fetches and stores, the four operations and the comparisons are
\ machine code on the x87 unit (standard/float.S); the functions and the
\ conversions to and from text are host helpers behind (HOST-FLOAT-OP)
\ (standard/float_operations.h numbers them); the rest is here.

\ Run host operation op on the cells below it; its THROW code, if any.
: (FOP) ( i*x op -- j*x ) DSP@ CELL+ (HOST-FLOAT-OP) SYSCALL2 ?DUP IF THROW THEN ;
0 (FOP)   \ the unit's mode: 53-bit significands, to nearest, no traps

\ ------------------------------------------------------ numbers in text
: REPRESENT ( addr u -- n flag1 flag2 ) ( F: r -- ) 0 29 (FOP) ;
: >FLOAT ( addr u -- true | false ) ( F: -- r | ) 27 (FOP) DROP ;
CREATE (FTEMP) 8 ALLOT
\ The two cells of r.
: (FBITS) ( -- lo hi ) ( F: r -- ) (FTEMP) F! (FTEMP) @ (FTEMP) CELL+ @ ;
: FLITERAL ( F: r -- ) (FBITS) SWAP POSTPONE LITERAL POSTPONE LITERAL POSTPONE (FLIT) ; IMMEDIATE
(COMPILE-ONLY) FLITERAL
\ 1E 1.5e-3 -2.E+1 in the source while BASE is ten: a float, or its literal.
: (FLOAT-NUMBER) ( addr u -- flag ) ( F: -- r | )
    BASE @ 10 <> IF 2DROP FALSE EXIT THEN
    28 (FOP) DROP DUP IF STATE @ IF POSTPONE FLITERAL THEN THEN ;
' (FLOAT-NUMBER) (FLOAT-SYNTAX) !

\ ---------------------------------------------------------- memory
\ Floats are 8 bytes, IEEE doubles, aligned to 8 bytes as in gforth
\ (any address works for F@ and F!); 32-bit floats to a cell.
: FLOATS ( n1 -- n2 ) 8 * ;
: FLOAT+ ( addr -- addr' ) 8 + ;
: FALIGNED ( addr -- addr' ) 7 + -8 AND ;
: FALIGN ( -- ) HERE DUP FALIGNED SWAP - 0 ?DO 0 C, LOOP ;
: DFLOATS ( n1 -- n2 ) 8 * ;
: DFLOAT+ ( addr -- addr' ) 8 + ;
: DFALIGNED ( addr -- addr' ) FALIGNED ;
: DFALIGN ( -- ) FALIGN ;
: SFLOATS ( n1 -- n2 ) 4 * ;
: SFLOAT+ ( addr -- addr' ) 4 + ;
: SFALIGNED ( addr -- addr' ) ALIGNED ;
: SFALIGN ( -- ) ALIGN ;
: DF@ ( addr -- ) ( F: -- r ) F@ ;
: DF! ( addr -- ) ( F: r -- ) F! ;
: F, ( F: r -- ) HERE 1 FLOATS ALLOT F! ;
: FFIELD: ( n1 "name" -- n2 ) FALIGNED 1 FLOATS +FIELD ;
: DFFIELD: ( n1 "name" -- n2 ) DFALIGNED 1 DFLOATS +FIELD ;
: SFFIELD: ( n1 "name" -- n2 ) SFALIGNED 1 SFLOATS +FIELD ;

\ ------------------------------------------------------ defining words
: FCONSTANT ( "name" -- ) ( F: r -- ) CREATE F, DOES> F@ ;
\ An FVARIABLE's float is the aligned one in its three cells.
: FVARIABLE ( "name" -- ) CREATE 0 , 0 , 0 , DOES> FALIGNED ;
: FVALUE ( "name" -- ) ( F: r -- ) CREATE F, DOES> F@ ;
CREATE (FVALUE-DOES) ' FVALUE (DOES-CODE) ,
: (FVALUE?) ( xt -- flag ) DUP @ DODOES = SWAP CELL+ @ (FVALUE-DOES) @ = AND ;
\ TO of a VALUE, a 2VALUE or a cell local: the word TO was until now.
: (CELL-TO) ( x "name" -- ) [ ' TO COMPILE, ] ;
: TO ( i*x "name" -- ) ( F: r | -- )
    >IN @ >R PARSE-NAME
    (LOCAL-COUNT) @ STATE @ 0<> AND IF
        2DUP (FIND-LOCAL) DUP 0< 0= IF
            NIP NIP DUP (LOCAL-FLOATS) + C@ ?DUP IF
                RDROP 1 = IF POSTPONE (FBITS) THEN POSTPONE (L!) DUP 1+ , POSTPONE (L!) , EXIT
            THEN DROP R> >IN ! (CELL-TO) EXIT
        THEN DROP
    THEN
    (FIND-NAME) DUP IF
        >CFA DUP (FVALUE?) IF
            RDROP >BODY STATE @ IF POSTPONE LITERAL POSTPONE F! ELSE F! THEN EXIT
        THEN
    THEN DROP R> >IN ! (CELL-TO) ; IMMEDIATE (STATE-SMART)

\ ----------------------------------------------------- integers
: F>D ( -- d ) ( F: r -- ) 0 0 1 (FOP) ;
: F>S ( -- n ) ( F: r -- ) 0 2 (FOP) ;
: FLOOR ( F: r1 -- r2 ) 3 (FOP) ;
: FROUND ( F: r1 -- r2 ) 4 (FOP) ;
: FTRUNC ( F: r1 -- r2 ) 5 (FOP) ;

\ ----------------------------------------------------- the functions
: FSIN ( F: r1 -- r2 ) 6 (FOP) ;
: FCOS ( F: r1 -- r2 ) 7 (FOP) ;
: FTAN ( F: r1 -- r2 ) 8 (FOP) ;
: FASIN ( F: r1 -- r2 ) 9 (FOP) ;
: FACOS ( F: r1 -- r2 ) 10 (FOP) ;
: FATAN ( F: r1 -- r2 ) 11 (FOP) ;
: FEXP ( F: r1 -- r2 ) 12 (FOP) ;
: FEXPM1 ( F: r1 -- r2 ) 13 (FOP) ;
: FLN ( F: r1 -- r2 ) 14 (FOP) ;
: FLNP1 ( F: r1 -- r2 ) 15 (FOP) ;
: FLOG ( F: r1 -- r2 ) 16 (FOP) ;
: FALOG ( F: r1 -- r2 ) 17 (FOP) ;
: FSINH ( F: r1 -- r2 ) 18 (FOP) ;
: FCOSH ( F: r1 -- r2 ) 19 (FOP) ;
: FTANH ( F: r1 -- r2 ) 20 (FOP) ;
: FASINH ( F: r1 -- r2 ) 21 (FOP) ;
: FACOSH ( F: r1 -- r2 ) 22 (FOP) ;
: FATANH ( F: r1 -- r2 ) 23 (FOP) ;
: FATAN2 ( F: y x -- r ) 24 (FOP) ;
: F** ( F: r1 r2 -- r3 ) 25 (FOP) ;
: FSINCOS ( F: r -- sin cos ) 26 (FOP) ;

\ ------------------------------------------------- comparisons and more
: FMAX ( F: r1 r2 -- r3 ) 30 (FOP) ;
: FMIN ( F: r1 r2 -- r3 ) 31 (FOP) ;
: F> ( -- flag ) ( F: r1 r2 -- ) FSWAP F< ;
: F<= ( -- flag ) ( F: r1 r2 -- ) FOVER FOVER F< F= OR ;
: F>= ( -- flag ) ( F: r1 r2 -- ) FSWAP F<= ;
: F<> ( -- flag ) ( F: r1 r2 -- ) F= 0= ;
: F0> ( -- flag ) ( F: r -- ) 0E FSWAP F< ;
: F0<> ( -- flag ) ( F: r -- ) F0= 0= ;
: F0>= ( -- flag ) ( F: r -- ) F0< 0= ;
: F0<= ( -- flag ) ( F: r -- ) F0> 0= ;
: FLOAT ( -- u ) 8 ;
: FNIP ( F: r1 r2 -- r2 ) FSWAP FDROP ;
: FTUCK ( F: r1 r2 -- r2 r1 r2 ) FSWAP FOVER ;
: F2* ( F: r1 -- r2 ) 2E F* ;
: F2/ ( F: r1 -- r2 ) 0.5E F* ;
: 1/F ( F: r1 -- r2 ) 1E FSWAP F/ ;
: PI ( F: -- r ) [ 1E FASIN 2E F* ] FLITERAL ;
\ r3 > 0: |r1-r2| < r3; r3 = 0: the same bits (+0 is not -0);
\ r3 < 0: |r1-r2| < |r3| * (|r1|+|r2|).
: F~ ( -- flag ) ( F: r1 r2 r3 -- )
    FDUP F0= IF FDROP (FBITS) (FBITS) D= EXIT THEN
    FDUP F0< IF
        FABS F-ROT FOVER FOVER F- FABS F-ROT FABS FSWAP FABS F+ FROT F* F< EXIT
    THEN F-ROT F- FABS FSWAP F< ;
: F~ABS ( -- flag ) ( F: r1 r2 r3 -- ) F-ROT F- FABS FSWAP F< ;
: F~REL ( -- flag ) ( F: r1 r2 r3 -- ) F-ROT FOVER FOVER F+ FABS F-ROT F- FABS F-ROT F* F< ;

\ ----------------------------------------------------------- output
VARIABLE (PRECISION)  15 (PRECISION) !
: PRECISION ( -- u ) (PRECISION) @ ;
: SET-PRECISION ( u -- ) (PRECISION) ! ;
: (DIGITS) ( -- u ) PRECISION 1 MAX 255 MIN ;
CREATE (FBUF) 256 ALLOT
: (ZEROS) ( n -- ) 0 MAX 0 ?DO [CHAR] 0 EMIT LOOP ;
: (-ZEROS) ( addr u -- addr u' ) BEGIN DUP WHILE 2DUP + 1- C@ [CHAR] 0 = WHILE 1- REPEAT THEN ;
\ PRECISION digits of r in (FBUF), the sign printed, and the exponent
\ of REPRESENT; an infinity or a NaN is printed whole: inf -inf nan.
: (F$) ( -- n true | false ) ( F: r -- )
    (FBUF) (DIGITS) REPRESENT IF IF [CHAR] - EMIT THEN TRUE EXIT THEN
    IF [CHAR] - EMIT THEN (FBUF) 3 TYPE SPACE FALSE ;
: F. ( F: r -- )
    (F$) 0= IF EXIT THEN
    DUP 0> IF (FBUF) OVER (DIGITS) MIN TYPE DUP (DIGITS) - (ZEROS) ELSE [CHAR] 0 EMIT THEN
    [CHAR] . EMIT DUP NEGATE (ZEROS)
    (FBUF) (DIGITS) ROT 0 MAX /STRING 0 MAX (-ZEROS) TYPE SPACE ;
: FE. ( F: r -- )
    (F$) 0= IF EXIT THEN
    1- S>D 3 FM/MOD 3 * SWAP 1+                  ( exponent digits-before-the-point )
    (FBUF) OVER (DIGITS) MIN TYPE DUP (DIGITS) - (ZEROS)
    [CHAR] . EMIT (FBUF) (DIGITS) ROT /STRING 0 MAX TYPE [CHAR] E EMIT . ;
: FS. ( F: r -- )
    (F$) 0= IF EXIT THEN
    1- (FBUF) C@ EMIT [CHAR] . EMIT (FBUF) (DIGITS) 1 /STRING TYPE [CHAR] E EMIT . ;
: (DIGITS-OF) ( n -- u ) \ the characters of n printed
    DUP 0< SWAP ABS 1 SWAP BEGIN DUP 9 > WHILE 10 / SWAP 1+ SWAP REPEAT DROP SWAP - ;
\ r in gforth's F.S form: scientific notation in 16 columns, no space;
\ an infinity or a NaN as F. prints it, filled to 16 columns.
: (F.16) ( F: r -- )
    FDUP (FBUF) 3 REPRESENT 0= IF
        FDROP NIP DUP IF ." -" THEN (FBUF) 3 TYPE 13 + SPACES EXIT
    THEN
    IF 1 ELSE 0 THEN SWAP 1- (DIGITS-OF) + 14 SWAP - 1 MAX 255 MIN >R   ( R: digits )
    (FBUF) R@ REPRESENT DROP IF [CHAR] - EMIT THEN
    (FBUF) C@ EMIT [CHAR] . EMIT (FBUF) R> 1 /STRING TYPE [CHAR] E EMIT 1- 0 .R ;
: F.S ( -- ) \ the floating-point stack, its top last, as gforth shows it
    [CHAR] < EMIT FDEPTH 0 .R ." > " FDEPTH 0 ?DO FDEPTH I - 1- FPICK (F.16) SPACE LOOP ;

\ ------------------------------------------------------- SEE's floats
\ A float literal as SEE shows it: the fewest digits that read back as
\ the same float, in d.dddEn form (1.5E0, 1E-1).
CREATE (SEE-FBUF) 32 ALLOT
VARIABLE (SEE-FLEN)
: (SEE-FCHAR) ( c -- ) (SEE-FBUF) (SEE-FLEN) @ + C! 1 (SEE-FLEN) +! ;
: (SEE-FCHARS) ( addr u -- ) 0 ?DO DUP I + C@ (SEE-FCHAR) LOOP DROP ;
: (FLOAT-WITH) ( u -- addr len ) ( F: r -- )
    0 (SEE-FLEN) !  >R (FBUF) R@ REPRESENT DROP
    IF [CHAR] - (SEE-FCHAR) THEN
    (FBUF) C@ (SEE-FCHAR)
    (FBUF) R> (-ZEROS) 1 MAX 1 /STRING DUP IF [CHAR] . (SEE-FCHAR) THEN (SEE-FCHARS)
    [CHAR] E (SEE-FCHAR)  1- S>D TUCK DABS <# #S ROT SIGN #> (SEE-FCHARS)
    (SEE-FBUF) (SEE-FLEN) @ ;
\ false for an infinity or a NaN, which have no literal.
: (FLOAT-SOURCE) ( lo hi -- addr u true | false )
    (FTEMP) CELL+ ! (FTEMP) ! (FTEMP) F@
    FDUP FDUP F- F0= 0= IF FDROP FALSE EXIT THEN
    18 1 DO
        FDUP I (FLOAT-WITH) 2DUP >FLOAT IF
            FOVER F= IF FDROP TRUE UNLOOP EXIT THEN
        THEN 2DROP
    LOOP FDROP FALSE ;
' (FLOAT-SOURCE) (SEE-FLOAT-XT) !  ' (FBITS) (SEE-FBITS-XT) !
