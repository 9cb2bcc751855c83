: \ ( "ccc<eol>" -- ) (SKIP-LINE) ; IMMEDIATE
\ Tarnwick standard library, part 1: the CORE and CORE EXT words.
\ The standard interpreter reads this at start-up, so it is standard
\ Forth: ROT is ( a b c -- b c a ) and names are found in any case.

: #! ( "ccc<eol>" -- ) (SKIP-LINE) ; IMMEDIATE   \ a script's first line

\ A header's flags/length byte (HEADER_FLAGS, machine/header_layout.h), and
\ the bit this mode adds there to F_IMMED, F_HIDDEN and F_LENMASK (read as
\ 64 before this by (EXECUTE-OR-COMPILE) of standard/boot.fs).
: (FLAGS) ( header -- addr ) 4 + ;
: (F-COMPILE-ONLY) ( -- 64 ) 64 ;

\ Compile state is -1 here, as STATE's true flag.
: ] ( -- ) -1 STATE ! ;

\ The control-flow stack is the data stack above the depth the definition
\ began with. Each entry is two cells: what the built-in word of the
\ structure left (an orig's offset cell, a dest's address, a loop's dest,
\ the count of a CASE's ENDOFs) and on top a tag naming its kind. A word
\ that resolves an entry checks that it has the kind it needs, else it is
\ -22 before it compiles anything; so is a ; that finds entries left.
: (ORIG) ( -- tag ) $C5F0001 ;
: (DEST) ( -- tag ) $C5F0002 ;
: (DO-SYS) ( -- tag ) $C5F0003 ;   \ DO; ?DO is one more
: (CASE-SYS) ( -- tag ) $C5F0005 ;
: (OF-SYS) ( -- tag ) $C5F0006 ;
\ The tag of the u-th entry from the top (0 the top), or 0 when there are
\ not u+1 entries.
: (CS-TAG) ( u -- tag | 0 )
    DUP 0< IF DROP 0 EXIT THEN
    DEPTH 1- (DEF-DEPTH) @ - 2/ OVER > IF 2* PICK ELSE DROP 0 THEN ;
: (CS-CHECK) ( tag u -- ) SWAP >R (CS-TAG) R> <> IF -22 THROW THEN ;
\ A do-sys on top: the dest and the flag of the built-in LOOP, 1 after ?DO.
: (CS-DO) ( dest tag -- dest flag ) 0 (CS-TAG) (DO-SYS) - DUP 2 U< 0= IF -22 THROW THEN NIP ;
\ A LEAVE outside any loop is left pending too.
: (CS-BALANCED) ( -- ) DEPTH (DEF-DEPTH) @ <> LEAVE-SP @ LEAVE-SP <> OR IF -22 THROW THEN ;
: IF ( -- orig ) POSTPONE IF (ORIG) ; IMMEDIATE
: UNLESS ( -- orig ) POSTPONE UNLESS (ORIG) ; IMMEDIATE
: THEN ( orig -- ) (ORIG) 0 (CS-CHECK) DROP POSTPONE THEN ; IMMEDIATE
: ELSE ( orig1 -- orig2 ) (ORIG) 0 (CS-CHECK) DROP POSTPONE ELSE (ORIG) ; IMMEDIATE
: AHEAD ( -- orig ) POSTPONE BRANCH HERE 0 , (ORIG) ; IMMEDIATE
: BEGIN ( -- dest ) POSTPONE BEGIN (DEST) ; IMMEDIATE
: UNTIL ( dest -- ) (DEST) 0 (CS-CHECK) DROP POSTPONE UNTIL ; IMMEDIATE
: AGAIN ( dest -- ) (DEST) 0 (CS-CHECK) DROP POSTPONE AGAIN ; IMMEDIATE
: WHILE ( dest -- orig dest ) (DEST) 0 (CS-CHECK) POSTPONE IF 2SWAP ; IMMEDIATE
: REPEAT ( orig dest -- ) (DEST) 0 (CS-CHECK) (ORIG) 1 (CS-CHECK) POSTPONE AGAIN POSTPONE THEN ; IMMEDIATE
: DO ( -- do-sys ) POSTPONE DO (DO-SYS) + ; IMMEDIATE
: ?DO ( -- do-sys ) POSTPONE ?DO (DO-SYS) + ; IMMEDIATE
: LOOP ( do-sys -- ) (CS-DO) POSTPONE LOOP ; IMMEDIATE
\ The standard step: the index may pass between MAX-N and MIN-N.
: +LOOP ( do-sys -- ) (CS-DO) ['] (+LOOP-STD) , RESOLVE-DO RESOLVE-LEAVES ; IMMEDIATE
\ Whether a DO's entry is on the control-flow stack, at any depth.
: (IN-LOOP?) ( -- flag )
    0 >R BEGIN R@ (CS-TAG) ?DUP WHILE
        (DO-SYS) - 2 U< IF R> DROP TRUE EXIT THEN R> 1+ >R
    REPEAT R> DROP FALSE ;
\ The LEAVEs of the loops open at a time wait in LEAVE-SP: 31 of them.
: LEAVE ( -- )
    (IN-LOOP?) 0= IF -22 THROW THEN
    LEAVE-SP @ LEAVE-SP - 31 CELLS < 0= IF -7 THROW THEN POSTPONE LEAVE ; IMMEDIATE
\ A case-sys counts the origs of its ENDOFs, which lie under it.
: CASE ( -- case-sys ) 0 (CASE-SYS) ; IMMEDIATE
: OF ( case-sys -- case-sys of-sys ) (CASE-SYS) 0 (CS-CHECK) POSTPONE OF (OF-SYS) ; IMMEDIATE
: ENDOF ( case-sys of-sys -- orig case-sys )
    (OF-SYS) 0 (CS-CHECK) (CASE-SYS) 1 (CS-CHECK)
    DROP POSTPONE ENDOF >R DROP 1+ R> (ORIG) ROT (CASE-SYS) ; IMMEDIATE
: ENDCASE ( orig ... case-sys -- )
    (CASE-SYS) 0 (CS-CHECK) DROP >R 0 POSTPONE ENDCASE R> 0 ?DO POSTPONE THEN LOOP ; IMMEDIATE

\ ; ends what : or :NONAME began and makes a named definition visible.
: ; ( -- )
    (CS-BALANCED) POSTPONE EXIT
    (DEF-HEADER) @ ?DUP IF (FLAGS) DUP C@ [ F_HIDDEN INVERT ] LITERAL AND SWAP C! 0 (DEF-HEADER) ! THEN
    0 (LOCAL-COUNT) !  POSTPONE [  (ON-FINISH) @ ?DUP IF EXECUTE THEN ; IMMEDIATE

: :NONAME ( -- xt ) ALIGN 0 (DEF-HEADER) ! HERE DUP DOCOL , (START-DEF) ;
: RECURSE ( -- ) (DEF-XT) @ COMPILE, ; IMMEDIATE

\ ------------------------------------------------------------- stack
\ The prelude's 2>R and 2R> compile their cells into the definition; here
\ they are words of their own, which also run from EXECUTE.
: 2>R ( x1 x2 -- ) ( R: -- x1 x2 ) ; ' (2>R) (CODE-OF)
: 2R> ( -- x1 x2 ) ( R: x1 x2 -- ) ; ' (2R>) (CODE-OF)
: 2R@ ( -- x1 x2 ) ( R: x1 x2 -- x1 x2 ) ; ' (2R@) (CODE-OF)
: ROLL ( xu ... x0 u -- xu-1 ... x0 xu ) ?DUP IF SWAP >R 1- RECURSE R> SWAP THEN ;
: 2ROT ( x1 x2 x3 x4 x5 x6 -- x3 x4 x5 x6 x1 x2 ) 5 ROLL 5 ROLL ;

\ -------------------------------------------------------- arithmetic
\ Division is symmetric: quotients go toward zero, as SM/REM's do.
: FM/MOD ( d n -- rem quot )
    DUP >R SM/REM OVER IF OVER R@ XOR 0< IF 1- SWAP R@ + SWAP THEN THEN RDROP ;
: */MOD ( n1 n2 n3 -- rem quot ) >R M* R> SM/REM ;
: */ ( n1 n2 n3 -- quot ) */MOD NIP ;
: M+ ( d n -- d' ) S>D D+ ;
: WITHIN ( x low high -- flag ) OVER - >R - R> U< ;
: >BODY ( xt -- addr ) 8 + ;   \ CREATE_BODY of machine/header_layout.h
: UNUSED ( -- u ) GET-BRK HERE - ;
\ Data space may be given back down to the latest definition's data
\ field, no further: a release into the definitions would let the next
\ header be written over older ones, linked to a newer one above it.
\ Past either end, as BUFFER: of a negative size reaches, is -8.
: (ALLOT-OK?) ( n -- flag )
    DUP 0< IF NEGATE HERE LATEST @ >CFA >BODY - 0 MAX U> 0= ELSE UNUSED U> 0= THEN ;
: ALLOT ( n -- ) DUP (ALLOT-OK?) 0= IF -8 THROW THEN DP +! ;
: FILL ( addr u char -- ) OVER 0> IF ROT SYS_MEMSET SYSCALL3 DROP ELSE 2DROP DROP THEN ;
: ERASE ( addr u -- ) 0 FILL ;
: BLANK ( addr u -- ) BL FILL ;
: CMOVE> ( src dest u -- )
    BEGIN DUP 0> WHILE 1- >R OVER R@ + C@ OVER R@ + C! R> REPEAT DROP 2DROP ;
CREATE (PAD) 1024 ALLOT
: PAD ( -- addr ) (PAD) ;
: TYPE ( addr u -- ) DUP 0> IF TELL ELSE 2DROP THEN ;

\ -------------------------------------------------------- number output
CREATE (HOLD-AREA) 256 ALLOT
VARIABLE (HLD)
: (HOLD-END) ( -- addr ) (HOLD-AREA) 256 + ;
: <# ( -- ) (HOLD-END) (HLD) ! ;
: HOLD ( char -- ) -1 (HLD) +! (HLD) @ (HOLD-AREA) U< IF -17 THROW THEN (HLD) @ C! ;
: HOLDS ( addr u -- ) BEGIN DUP WHILE 1- 2DUP + C@ HOLD REPEAT 2DROP ;
: # ( ud -- ud' )
    0 BASE @ UM/MOD >R BASE @ UM/MOD SWAP DUP 9 > IF 7 + THEN 48 + HOLD R> ;
: #S ( ud -- 0 0 ) BEGIN # 2DUP OR 0= UNTIL ;
: #> ( ud -- addr u ) 2DROP (HLD) @ (HOLD-END) OVER - ;
: SIGN ( n -- ) 0< IF 45 HOLD THEN ;
: DABS ( d -- ud ) DUP 0< IF DNEGATE THEN ;
: D.R ( d width -- ) >R TUCK DABS <# #S ROT SIGN #> R> OVER - SPACES TYPE ;
: D. ( d -- ) 0 D.R SPACE ;
\ <depth> then each cell from the deepest, signed.
: .S ( -- ) 60 EMIT DEPTH 0 .R 62 EMIT SPACE DEPTH 0 ?DO DEPTH I - 1- PICK . LOOP ;

\ ------------------------------------------------------------ parsing
CREATE (WORD-BUFFER) 258 ALLOT
: (DELIMITER?) ( c char -- flag ) 2DUP = IF 2DROP TRUE EXIT THEN BL = IF 33 < ELSE DROP FALSE THEN ;
: WORD ( char "<chars>ccc<char>" -- caddr )
    >R BEGIN SOURCE >IN @ > IF >IN @ + C@ R@ (DELIMITER?) ELSE DROP FALSE THEN
    WHILE 1 >IN +! REPEAT
    R> PARSE 255 MIN DUP (WORD-BUFFER) C! (WORD-BUFFER) 1+ SWAP CMOVE
    BL (WORD-BUFFER) COUNT + C! (WORD-BUFFER) ;
: FIND ( caddr -- caddr 0 | xt 1 | xt -1 )
    DUP COUNT (FIND-NAME) ?DUP IF NIP DUP >CFA SWAP (FLAGS) C@ F_IMMED AND IF 1 ELSE -1 THEN ELSE 0 THEN ;
: .( ( "ccc<paren>" -- ) 41 (PARSE-STRING) TYPE ; IMMEDIATE

\ ------------------------------------------------------------ strings
: (C",) ( addr u -- )
    POSTPONE LITSTRING DUP 1+ , DUP C, HERE SWAP DUP ALLOT CMOVE ALIGN POSTPONE DROP ;
\ Interpreting, C" leaves a counted string in a transient buffer.
: C" ( "ccc<quote>" -- caddr )
    34 (PARSE-STRING) STATE @ IF (C",) ELSE
        255 MIN (NEXT-SBUF) 2DUP C! DUP >R 1+ SWAP CMOVE R>
    THEN ; IMMEDIATE (STATE-SMART)
\ A length the data space cannot hold is -8 before anything is laid down:
\ the string's cells would move HERE past the dictionary's end.
: SLITERAL ( addr u -- )
    DUP 0<  OVER [ 2 CELLS ] LITERAL + UNUSED U>  OR IF -8 THROW THEN (SLITERAL,) ; IMMEDIATE
: (NEXT-CHAR) ( -- char | -1 ) SOURCE >IN @ > IF >IN @ + C@ 1 >IN +! ELSE DROP -1 THEN ;
: (HEX-DIGIT) ( char -- n ) (UPPER) 48 - DUP 9 > IF 7 - THEN ;
: (ESCAPE) ( char -- char' )
    CASE
    [CHAR] a OF 7 ENDOF   [CHAR] b OF 8 ENDOF   [CHAR] e OF 27 ENDOF
    [CHAR] f OF 12 ENDOF  [CHAR] l OF 10 ENDOF  [CHAR] n OF 10 ENDOF
    [CHAR] q OF 34 ENDOF  [CHAR] r OF 13 ENDOF  [CHAR] t OF 9 ENDOF
    [CHAR] v OF 11 ENDOF  [CHAR] z OF 0 ENDOF
    [CHAR] x OF (NEXT-CHAR) (HEX-DIGIT) 16 * (NEXT-CHAR) (HEX-DIGIT) + ENDOF
    DUP
    ENDCASE ;
: (ADD-CHAR) ( addr n char -- addr n+1 ) >R 2DUP + R> SWAP C! 1+ ;
\ The text up to an unescaped double quote, each character with its
\ escape decoded given to xt.
: (ESCAPED-CHARS) ( "ccc<quote>" xt -- ) \ xt ( char -- )
    >R BEGIN (NEXT-CHAR) DUP -1 <> OVER 34 <> AND WHILE
        DUP 92 = IF
            DROP (NEXT-CHAR) DUP [CHAR] m = IF DROP 13 R@ EXECUTE 10 ELSE (ESCAPE) THEN
        THEN R@ EXECUTE
    REPEAT R> DROP
    -1 = SOURCE-ID 0> AND IF (SRC-LINE) @ S" unfinished string" (WARNING) THEN ;   \ as (PARSE-STRING)
\ Interpreting, the text goes to a transient buffer: its first 1024
\ characters; compiling, straight into the definition, however long.
VARIABLE (ESC-BUF)
VARIABLE (ESC-LEN)
: (TO-TRANSIENT) ( char -- )
    (ESC-LEN) @ 1024 < IF (ESC-BUF) @ (ESC-LEN) @ + C! ELSE DROP THEN 1 (ESC-LEN) +! ;
: (PARSE-ESCAPED) ( "ccc<quote>" -- addr u )
    (NEXT-SBUF) (ESC-BUF) !  0 (ESC-LEN) !  ['] (TO-TRANSIENT) (ESCAPED-CHARS)
    (ESC-BUF) @ (ESC-LEN) @ 1024 MIN ;
: S\" ( "ccc<quote>" -- addr u )
    STATE @ IF
        POSTPONE LITSTRING HERE 0 ,  ['] C, (ESCAPED-CHARS)  HERE OVER CELL+ - SWAP !  ALIGN
    ELSE (PARSE-ESCAPED) THEN ; IMMEDIATE (STATE-SMART)

\ ----------------------------------------------------- defining words
\ A VALUE is LIT x EXIT and then a tag, so that TO knows it from a
\ constant or a colon definition whose code it would write over.
: (VALUE-TAG) ( -- ) ;
: (LIT-CELL) ( xt -- addr ) 2 CELLS + ;   \ the x of a VALUE's LIT x (a CONSTANT's too)
: (TAG-CELL) ( xt -- addr ) 4 CELLS + ;   \ where a VALUE has its tag
: VALUE ( x "name" -- ) PARSE-NAME (HEADER) DOCOL , (LIT,) ['] EXIT , ['] (VALUE-TAG) , ;
\ (A threaded VALUE runs (DOCONST) on that body: 98-primitives.fs.)
: (VALUE?) ( xt -- flag ) DUP @ DUP DOCOL <> SWAP (DOCONST) <> AND IF DROP FALSE EXIT THEN (TAG-CELL) @ ['] (VALUE-TAG) = ;
: (VALUE-XT) ( xt -- xt ) DUP (VALUE?) 0= IF -32 THROW THEN ;
: 2CONSTANT ( x1 x2 "name" -- ) CREATE , , DOES> 2@ ;
: 2VARIABLE ( "name" -- ) CREATE 0 , 0 , ;
: 2VALUE ( x1 x2 "name" -- ) CREATE , , DOES> 2@ ;
\ The code after the DOES> in a defining word's body: the does-cell of
\ the words it makes.
: (DOES-CODE) ( xt -- addr ) CELL+ BEGIN DUP @ ['] DOES> <> WHILE CELL+ REPEAT CELL+ ;
CREATE (2VALUE-DOES) ' 2VALUE (DOES-CODE) ,
\ TO stores into a local, a VALUE (the literal cell of its body) or a 2VALUE.
: TO ( x "name" -- )
    PARSE-NAME (LOCAL-COUNT) @ STATE @ 0<> AND IF
        2DUP (FIND-LOCAL) DUP 0< 0= IF NIP NIP POSTPONE (L!) , EXIT THEN DROP
    THEN
    2DUP (FIND-NAME) ?DUP 0= IF (UNDEFINED) THEN NIP NIP >CFA
    DUP @ DODOES = OVER CELL+ @ (2VALUE-DOES) @ = AND IF
        >BODY STATE @ IF POSTPONE LITERAL POSTPONE 2! ELSE 2! THEN EXIT
    THEN
    (VALUE-XT) (LIT-CELL) STATE @ IF POSTPONE LITERAL POSTPONE ! ELSE ! THEN ; IMMEDIATE (STATE-SMART)
\ +TO adds to a local (its cell fetched, added to and stored) or a VALUE.
: +TO ( n "name" -- )
    PARSE-NAME (LOCAL-COUNT) @ STATE @ 0<> AND IF
        2DUP (FIND-LOCAL) DUP 0< 0= IF
            NIP NIP POSTPONE (L@) DUP , POSTPONE + POSTPONE (L!) , EXIT
        THEN DROP
    THEN
    2DUP (FIND-NAME) ?DUP 0= IF (UNDEFINED) THEN NIP NIP >CFA
    (VALUE-XT) (LIT-CELL) STATE @ IF POSTPONE LITERAL POSTPONE +! ELSE +! THEN ; IMMEDIATE (STATE-SMART)
: BUFFER: ( u "name" -- ) CREATE ALLOT ;
: (DEFER-UNSET) ( -- ) -21 THROW ;
: DEFER ( "name" -- ) CREATE ['] (DEFER-UNSET) , DOES> @ EXECUTE ;
: DEFER@ ( xt -- xt' ) >BODY @ ;
: DEFER! ( xt' xt -- ) >BODY ! ;
CREATE (DEFER-DOES) ' DEFER (DOES-CODE) ,
\ IS and ACTION-OF take a DEFER word only: -32 for any other.
: (DEFER-XT) ( "name" -- xt )
    ' DUP @ DODOES = OVER CELL+ @ (DEFER-DOES) @ = AND 0= IF -32 THROW THEN ;
: IS ( xt "name" -- ) (DEFER-XT) STATE @ IF (XT-LIT,) POSTPONE DEFER! ELSE DEFER! THEN ; IMMEDIATE (STATE-SMART)
: ACTION-OF ( "name" -- xt ) (DEFER-XT) STATE @ IF (XT-LIT,) POSTPONE DEFER@ ELSE DEFER@ THEN ; IMMEDIATE (STATE-SMART)
: (CS-ITEMS?) ( u -- ) \ -22 unless entries u ... 0 are origs and dests
    DUP 0< IF -22 THROW THEN
    1+ 0 DO I (CS-TAG) DUP (ORIG) = SWAP (DEST) = OR 0= IF -22 THROW THEN LOOP ;
: CS-PICK ( ... u -- ... x ) >R R@ (CS-ITEMS?) R> 2* 1+ DUP >R PICK R> PICK ;
: CS-ROLL ( ... u -- ... ) >R R@ (CS-ITEMS?) R> 2* 1+ DUP >R ROLL R> ROLL ;
: QUIT ( -- ) (STD-QUIT) ;

\ ------------------------------------------------------------- input
\ The console's lines, for KEY when the console is no terminal: each
\ comes with its newline.
: (CONSOLE-LINE-ROOM) ( -- u ) 4096 ;
CREATE (KEY-LINE) (CONSOLE-LINE-ROOM) CELL+ ALLOT   \ the line and its newline
VARIABLE (KEY-POS)  0 (KEY-POS) !
VARIABLE (KEY-LEN)  0 (KEY-LEN) !
\ On a terminal each key comes as it is pressed.
: KEY ( -- char )
    (HOST-KEY) SYSCALL0 DUP -2 <> IF DUP 0< IF BYE THEN EXIT THEN DROP
    (KEY-POS) @ (KEY-LEN) @ < 0= IF
        (CONSOLE-LINE-ROOM) (KEY-LINE) (HOST-CONSOLE-LINE) SYSCALL2 DUP 0< IF BYE THEN
        DUP (KEY-LINE) + 10 SWAP C! 1+ (KEY-LEN) ! 0 (KEY-POS) !
    THEN (KEY-LINE) (KEY-POS) @ + C@ 1 (KEY-POS) +! ;
\ The string comes off the stack first: an underflow after the push would
\ leave a saved copy of the file's block, whose buffer the unwinding frees.
: EVALUATE ( i*x addr u -- j*x )
    2>R (PUSH-SOURCE) 2R> (SOURCE!) -1 (SRC-ID) ! 0 (SRC-BUFFER) ! (INTERPRET) (POP-SOURCE) ;
\ A string's or the console's input: >IN; a file's: also its line.
: SAVE-INPUT ( -- x1 ... xn n )
    SOURCE-ID 0> IF (SRC-POSITION) @ (SRC-LINE) @ >IN @ SOURCE-ID 4 ELSE >IN @ SOURCE-ID 2 THEN ;
: RESTORE-INPUT ( x1 ... xn n -- flag )
    DUP 2 = IF DROP SOURCE-ID <> IF DROP TRUE EXIT THEN >IN ! FALSE EXIT THEN
    DUP 4 = IF DROP SOURCE-ID <> IF 2DROP DROP TRUE EXIT THEN
        >R 1- (SRC-LINE) ! SEEK_SET SWAP SOURCE-ID SYS_LSEEK SYSCALL3 DROP
        REFILL DROP R> >IN ! FALSE EXIT THEN
    0 ?DO DROP LOOP TRUE ;

\ ---------------------------------------------------------- exceptions
\ CATCH also brings back the input source, the locals of its caller and,
\ after a THROW, the floating-point stack's depth.
: CATCH ( i*x xt -- j*x 0 | i*x n )
    (SOURCE-SP) @ >R (LP) @ >R (FSP) @ >R CATCH
    R> OVER IF (FSP) ! ELSE DROP THEN R> (LP) ! R> OVER IF (UNWIND-SOURCES) ELSE DROP THEN ;
: (ABORT") ( flag addr u -- ) ROT IF (ABORT-MSG) 2! -2 THROW THEN 2DROP ;
: ABORT" ( "ccc<quote>" -- ) POSTPONE S" POSTPONE (ABORT") ; IMMEDIATE

\ ---------------------------------------------------- ENVIRONMENT?
: (ENV) ( addr u addr2 u2 -- addr u flag ) 2OVER (NAME=) ;
: ENVIRONMENT? ( addr u -- false | i*x true )
    S" /COUNTED-STRING" (ENV) IF 2DROP 255 TRUE EXIT THEN
    S" /HOLD" (ENV) IF 2DROP 256 TRUE EXIT THEN
    S" /PAD" (ENV) IF 2DROP 1024 TRUE EXIT THEN
    S" ADDRESS-UNIT-BITS" (ENV) IF 2DROP 8 TRUE EXIT THEN
    S" FLOORED" (ENV) IF 2DROP FALSE TRUE EXIT THEN
    S" MAX-CHAR" (ENV) IF 2DROP 255 TRUE EXIT THEN
    S" MAX-D" (ENV) IF 2DROP -1 2147483647 TRUE EXIT THEN
    S" MAX-N" (ENV) IF 2DROP 2147483647 TRUE EXIT THEN
    S" MAX-U" (ENV) IF 2DROP -1 TRUE EXIT THEN
    S" MAX-UD" (ENV) IF 2DROP -1 -1 TRUE EXIT THEN
    S" RETURN-STACK-CELLS" (ENV) IF 2DROP 65536 TRUE EXIT THEN
    S" STACK-CELLS" (ENV) IF 2DROP 65536 TRUE EXIT THEN
    S" #LOCALS" (ENV) IF 2DROP (MAX-LOCALS) TRUE EXIT THEN
    S" FLOATING" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" FLOATING-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" FLOATING-STACK" (ENV) IF 2DROP 1024 TRUE EXIT THEN   \ FLOAT_DEPTH of standard/float.S
    S" MAX-FLOAT" (ENV) IF 2DROP -1 2146435071 (FLIT) TRUE EXIT THEN   \ the cells of the largest double
    S" WORDLISTS" (ENV) IF 2DROP 16 TRUE EXIT THEN   \ (MAX-ORDER) of 07-search-order.fs
    S" SEARCH-ORDER" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" SEARCH-ORDER-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    \ The other word sets that are complete,
    \ then the extended characters' encoding (standard/lib/09-xchar.fs).
    S" CORE" (ENV) IF 2DROP TRUE TRUE EXIT THEN       S" CORE-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" BLOCK" (ENV) IF 2DROP TRUE TRUE EXIT THEN      S" BLOCK-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" DOUBLE" (ENV) IF 2DROP TRUE TRUE EXIT THEN     S" DOUBLE-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" EXCEPTION" (ENV) IF 2DROP TRUE TRUE EXIT THEN  S" EXCEPTION-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" FACILITY" (ENV) IF 2DROP TRUE TRUE EXIT THEN   S" FACILITY-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" FILE" (ENV) IF 2DROP TRUE TRUE EXIT THEN       S" FILE-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" LOCALS" (ENV) IF 2DROP TRUE TRUE EXIT THEN     S" LOCALS-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" MEMORY-ALLOC" (ENV) IF 2DROP TRUE TRUE EXIT THEN  S" MEMORY-ALLOC-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" STRING" (ENV) IF 2DROP TRUE TRUE EXIT THEN     S" STRING-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" TOOLS" (ENV) IF 2DROP TRUE TRUE EXIT THEN      S" TOOLS-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" XCHAR" (ENV) IF 2DROP TRUE TRUE EXIT THEN      S" XCHAR-EXT" (ENV) IF 2DROP TRUE TRUE EXIT THEN
    S" XCHAR-ENCODING" (ENV) IF 2DROP S" UTF-8" TRUE EXIT THEN
    S" MAX-XCHAR" (ENV) IF 2DROP $10FFFF TRUE EXIT THEN
    S" XCHAR-MAXMEM" (ENV) IF 2DROP 4 TRUE EXIT THEN
    2DROP FALSE ;

\ The locals of a defining word end at its DOES>: the DOES> part runs
\ when the words it made run, long after the frame is gone.
: DOES> ( -- ) POSTPONE DOES> 0 (LOCAL-COUNT) ! ; IMMEDIATE
