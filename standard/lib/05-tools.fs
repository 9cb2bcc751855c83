\ Tarnwick standard library, part 5: the TOOLS words, the LOCALS word
\ {: and Tarnwick's own parsing words made to read the standard input.

\ SEE's notes (06-see.fs): what the compiled cells alone do not tell,
\ noted as they are compiled, three cells an entry: the address, the
\ kind (below) and a cell of data, in the order of the addresses. A new
\ note drops those above its address: FORGET or a MARKER gave them back.
: (NOTE-CASE) ( -- kind ) 1 ;       \ where CASE ran
: (NOTE-OF) ( -- kind ) 2 ;         \ OF's OVER = 0BRANCH offset DROP
: (NOTE-ENDCASE) ( -- kind ) 3 ;    \ ENDCASE's DROP
: (NOTE-LOCALS) ( -- kind ) 4 ;     \ a locals frame; the data its names
: (NOTE-CONSTANT) ( -- kind ) 5 ;   \ the xt of a CONSTANT
VARIABLE (NOTES)        0 (NOTES) !   \ the table, on the heap (in the data space after (NOTES-TO-DATA))
VARIABLE (NOTES-COUNT)  0 (NOTES-COUNT) !
VARIABLE (NOTES-ROOM)   0 (NOTES-ROOM) !
VARIABLE (NOTES-IN-DATA)  0 (NOTES-IN-DATA) !   \ true while the table lies in the data space
VARIABLE (NOTES-MOVED)    0 (NOTES-MOVED) !     \ true once (NOTES-TO-DATA) ran: it runs once
: (NOTES-BYTES) ( n -- bytes ) 3 * CELLS ;   \ of n entries
: (NOTE) ( i -- entry ) (NOTES-BYTES) (NOTES) @ + ;   \ the entry's first cell: the address
: (NOTE-KIND) ( entry -- addr ) CELL+ ;
: (NOTE-CELL) ( entry -- addr ) 2 CELLS + ;   \ the cell of data
\ A locals frame's data: its names for SEE, the count, the zeros and the
\ base, then (FRAME-NAMES), the slots of (LOCAL-NAMES) (standard/boot.fs).
: (FRAME-ZEROS) ( record -- addr ) CELL+ ;
: (FRAME-BASE) ( record -- addr ) 2 CELLS + ;
: (FRAME-NAMES) ( record -- addr ) 3 CELLS + ;   \ 0 (FRAME-NAMES) is the size before them
: (FRAME-SLOT) ( i record -- addr ) (FRAME-NAMES) SWAP (SLOT-SIZE) * + ;
: (NOTES-GROW) ( -- )
    (NOTES-ROOM) @ 2* 64 MAX DUP (NOTES-BYTES)
    (NOTES-IN-DATA) @ IF   \ the table goes back to the heap, larger
        ALLOCATE THROW DUP (NOTES) @ SWAP (NOTES-COUNT) @ (NOTES-BYTES) MOVE  0 (NOTES-IN-DATA) !
    ELSE (NOTES) @ ?DUP IF SWAP RESIZE ELSE ALLOCATE THEN THROW THEN (NOTES) ! (NOTES-ROOM) ! ;
\ The library's image point (99-start.fs) moves the table and the locals'
\ names its notes point at into the data space, where the start-up image
\ holds them: an image keeps nothing of the heap.
: (NOTES-TO-DATA) ( -- )
    (NOTES-MOVED) @ IF EXIT THEN  TRUE (NOTES-MOVED) !
    (NOTES-COUNT) @ 0 ?DO
        I (NOTE) (NOTE-KIND) @ (NOTE-LOCALS) = IF   \ its data a frame's names, their count first
            I (NOTE) (NOTE-CELL) @  DUP @ (SLOT-SIZE) * 0 (FRAME-NAMES) +  HERE >R  DUP ALLOT  OVER R@ ROT MOVE
            FREE DROP  R> I (NOTE) (NOTE-CELL) !
        THEN
    LOOP
    (NOTES) @ ?DUP 0= IF EXIT THEN
    HERE (NOTES-COUNT) @ (NOTES-BYTES) DUP ALLOT   ( old new bytes )
    OVER >R  2 PICK >R  MOVE  R> FREE DROP  R> (NOTES) !
    (NOTES-COUNT) @ (NOTES-ROOM) !  TRUE (NOTES-IN-DATA) ! ;
: (SEE-NOTE) ( data addr kind -- )
    OVER >R
    BEGIN (NOTES-COUNT) @ DUP IF 1- (NOTE) @ R@ > ELSE DROP FALSE THEN
    WHILE -1 (NOTES-COUNT) +! REPEAT  R> DROP
    (NOTES-COUNT) @ (NOTES-ROOM) @ = IF (NOTES-GROW) THEN
    (NOTES-COUNT) @ (NOTE) >R  R@ (NOTE-KIND) !  R@ !  R> (NOTE-CELL) !  1 (NOTES-COUNT) +! ;
\ CASE OF ENDCASE compile what IF ELSE THEN would; the notes tell them apart.
: CASE ( -- case-sys ) 0 HERE (NOTE-CASE) (SEE-NOTE) POSTPONE CASE ; IMMEDIATE
: OF ( case-sys -- case-sys of-sys ) 0 HERE (NOTE-OF) (SEE-NOTE) POSTPONE OF ; IMMEDIATE
: ENDCASE ( orig ... case-sys -- ) 0 HERE (NOTE-ENDCASE) (SEE-NOTE) POSTPONE ENDCASE ; IMMEDIATE
\ A constant's code is that of : NAME x ;
: CONSTANT ( x "name" -- ) CONSTANT 0 LATEST @ >CFA (NOTE-CONSTANT) (SEE-NOTE) ;

\ The xt of native mode's (NATIVE-END) ( xt -- end | 0 ), or 0.
: (NATIVE-END-XT@) ( -- xt | 0 ) S" (NATIVE-END)" (FIND-NAME) DUP IF >CFA THEN ;
CREATE (NATIVE-END-AT)  (NATIVE-END-XT@) ,
\ Where a native word's threaded cells end (its native code starts), or 0.
: (NATIVE-CODE-END) ( xt -- addr | 0 ) (NATIVE-END-AT) @ ?DUP IF EXECUTE ELSE DROP 0 THEN ;
: (NATIVE-WORD?) ( xt -- flag ) (NATIVE-CODE-END) 0<> ;
\ The prelude's INLINE (prelude/10-assembler.fs) with the standard lookup:
\ a colon definition, a native word, a CREATE or DOES> word and a word
\ whose code cannot be moved are refused: (UNMOVABLE?) reads the code
\ column of the word table (machine/words.def, mode_words.def), which
\ covers the mode's own words too.
: INLINE ( "name" -- )
    (PARSE-DEFINED) DUP >CFA                            ( h cfa )
    DUP @ DOCOL = OVER (NATIVE-WORD?) OR IF 2DROP ." Cannot INLINE FORTH words" CR ABORT THEN
    DUP @ DODOES = OVER (UNMOVABLE?) OR
    IF DROP ." Cannot INLINE " ID. CR ABORT THEN
    NIP (INLINE) ; IMMEDIATE
: HIDE ( "name" -- ) (PARSE-DEFINED) HIDDEN ;
: Z" ( "ccc<quote>" -- addr )
    34 (PARSE-STRING) STATE @ IF
        POSTPONE LITSTRING DUP 1+ , HERE SWAP DUP ALLOT CMOVE 0 C, ALIGN POSTPONE DROP
    ELSE 1023 MIN (NEXT-SBUF) DUP >R SWAP 2DUP + >R CMOVE 0 R> C! R> THEN ; IMMEDIATE (STATE-SMART)

: [DEFINED] ( "name" -- flag ) PARSE-NAME (FIND-NAME) 0<> ; IMMEDIATE
: [UNDEFINED] ( "name" -- flag ) PARSE-NAME (FIND-NAME) 0= ; IMMEDIATE
: [ELSE] ( -- )
    1 BEGIN
        BEGIN PARSE-NAME DUP WHILE
            2DUP S" [IF]" (NAME=) IF 2DROP 1+ ELSE
            2DUP S" [ELSE]" (NAME=) IF 2DROP 1- DUP IF 1+ THEN ELSE
            S" [THEN]" (NAME=) IF 1- THEN THEN THEN
            ?DUP 0= IF EXIT THEN
        REPEAT 2DROP
    REFILL 0= UNTIL DROP ; IMMEDIATE
: [IF] ( flag -- ) 0= IF POSTPONE [ELSE] THEN ; IMMEDIATE
: [THEN] ( -- ) ; IMMEDIATE

\ SYNONYM: a primitive gets the same codeword; any other word (a constant
\ too, whose code reads its body) a definition that calls it, immediate if
\ it is.
: SYNONYM ( "newname" "oldname" -- )
    PARSE-NAME (PARSE-DEFINED) >R (HEADER) R@ >CFA DUP @ DUP DOCOL = OVER DODOES = OR SWAP (DOCONST) = OR IF
        DOCOL , COMPILE, POSTPONE EXIT
    ELSE @ , THEN
    R> (FLAGS) C@ F_IMMED AND IF IMMEDIATE THEN ;

\ {: a b | c d -- outputs :} takes a and b from the stack (b on top),
\ makes c and d zero, and ignores what follows -- up to :}. A second
\ {: in the same definition opens a frame that holds the earlier locals
\ too, copied under the new ones.
VARIABLE (L-PHASE)   \ 0 arguments, 1 after |, 2 after --
VARIABLE (L-ZEROS)
VARIABLE (L-BASE)    \ the locals declared before this {:
VARIABLE (L-FLOAT)   \ after F: 1, the next local is a float; after D: 2, a double
VARIABLE (L-ARG-END) \ the locals up to the end of the arguments
\ A frame's names for SEE: the count, the zeros, the base, then the names.
: (LOCALS-NOTE) ( -- )
    (LOCAL-COUNT) @ (SLOT-SIZE) * 0 (FRAME-NAMES) + ALLOCATE THROW >R
    (LOCAL-COUNT) @ R@ !  (L-ZEROS) @ R@ (FRAME-ZEROS) !  (L-BASE) @ R@ (FRAME-BASE) !
    (LOCAL-NAMES) R@ (FRAME-NAMES) (LOCAL-COUNT) @ (SLOT-SIZE) * MOVE
    R> HERE (NOTE-LOCALS) (SEE-NOTE) ;
: (ADD-LOCAL) ( addr u -- )
    (LOCAL-COUNT) @ (MAX-LOCALS) = IF -270 THROW THEN
    0 (LOCAL-FLOATS) (LOCAL-COUNT) @ + C!
    (SLOT-SIZE) 1- MIN (LOCAL-NAMES) (LOCAL-COUNT) @ (SLOT-SIZE) * + 2DUP C! 1+ SWAP CMOVE 1 (LOCAL-COUNT) +! ;
\ A float local is two cells, the float's, the second without a name;
\ so is a double local (gforth's D:). (LOCAL-FLOATS) has the kind, 1 or 2,
\ at the first, and for SEE the nameless slot has it after its count.
: (ADD-FLOAT-LOCAL) ( addr u kind -- )
    >R (ADD-LOCAL) (LOCAL-COUNT) @ 1- R@ OVER (LOCAL-FLOATS) + C!
    0 0 (ADD-LOCAL)  R> SWAP 1+ (SLOT-SIZE) * (LOCAL-NAMES) + 1+ C! ;
\ At run time: the top float's two cells go under the u cells of the
\ later arguments.
: (F>SLOT) ( i*x u -- lo hi i*x ) ( F: r -- )
    N>R FDEPTH 0= IF -45 THROW THEN (FSP) @ DUP @ SWAP CELL+ @ FDROP NR> DROP ;
\ The float arguments come from the floating-point stack, the last one first.
: (FLOAT-ARGUMENTS) ( -- )
    (L-BASE) @ (L-ARG-END) @ 2DUP < IF
        1- DO (LOCAL-FLOATS) I + C@ 1 = IF (L-ARG-END) @ I - 2 - POSTPONE LITERAL POSTPONE (F>SLOT) THEN -1 +LOOP
    ELSE 2DROP THEN ;
: (KEEP-LOCALS) ( -- ) \ at run time: the earlier locals under the new ones
    (LOCAL-COUNT) @ (L-BASE) @ - POSTPONE LITERAL POSTPONE N>R
    (L-BASE) @ 0 ?DO POSTPONE (L@) I , LOOP POSTPONE NR> POSTPONE DROP ;
: (ARGUMENTS-END) ( -- ) (L-PHASE) @ 0= IF (LOCAL-COUNT) @ (L-ARG-END) ! THEN ;
: (END-LOCALS) ( -- )
    (LOCALS-NOTE) (ARGUMENTS-END) (FLOAT-ARGUMENTS)
    (L-ZEROS) @ 0 ?DO 0 POSTPONE LITERAL LOOP
    (L-BASE) @ IF (KEEP-LOCALS) THEN POSTPONE (LOCALS) (LOCAL-COUNT) @ , ;
\ The locals' names up to the name end-addr end-u (:} or gforth's }).
: (LOCALS-UNTIL) ( "names end" end-addr end-u -- )
    2>R  0 (L-PHASE) !  0 (L-ZEROS) !  0 (L-FLOAT) !  (LOCAL-COUNT) @ (L-BASE) !
    BEGIN PARSE-NAME
        DUP 0= IF 2DROP REFILL 0= IF 2R> 2DROP -39 THROW THEN ELSE
        2DUP 2R@ (NAME=) IF 2DROP 2R> 2DROP (END-LOCALS) EXIT THEN
        2DUP S" |" (NAME=) IF 2DROP (ARGUMENTS-END) 1 (L-PHASE) ! ELSE
        2DUP S" --" (NAME=) IF 2DROP (ARGUMENTS-END) 2 (L-PHASE) ! ELSE
        2DUP S" F:" (NAME=) IF 2DROP 1 (L-FLOAT) ! ELSE
        2DUP S" D:" (NAME=) IF 2DROP 2 (L-FLOAT) ! ELSE
        \ gforth's W: and C: name a cell local, as no prefix does
        2DUP S" W:" (NAME=) >R 2DUP S" C:" (NAME=) R> OR IF 2DROP ELSE
        (L-PHASE) @ 2 = IF 2DROP ELSE
            (L-FLOAT) @ ?DUP IF
                (L-PHASE) @ 1 = IF 2 (L-ZEROS) +! THEN (ADD-FLOAT-LOCAL)
            ELSE
                (L-PHASE) @ 1 = IF 1 (L-ZEROS) +! THEN (ADD-LOCAL)
            THEN
        THEN 0 (L-FLOAT) ! THEN THEN THEN THEN THEN THEN
    AGAIN ;
: {: ( "names :}" -- ) S" :}" (LOCALS-UNTIL) ; IMMEDIATE
\ gforth's older form of the same, { a b -- c }, which its programs use.
: { ( "names }" -- ) S" }" (LOCALS-UNTIL) ; IMMEDIATE

\ [: ... ;] is a quotation: a nameless definition inside the one being
\ compiled, which jumps over it; ;] compiles its xt as a literal. What
\ the outer definition was compiling waits on the stack meanwhile, its
\ locals' names on the heap.
\ The names, then the bytes that mark the float locals.
: (SAVE-LOCAL-NAMES) ( -- names | 0 )
    (LOCAL-COUNT) @ 0= IF 0 EXIT THEN
    (MAX-LOCALS) (SLOT-SIZE) 1+ * ALLOCATE THROW DUP >R (LOCAL-NAMES) SWAP (MAX-LOCALS) (SLOT-SIZE) * MOVE
    (LOCAL-FLOATS) R@ (MAX-LOCALS) (SLOT-SIZE) * + (MAX-LOCALS) MOVE R> ;
: (RESTORE-LOCAL-NAMES) ( names | 0 -- )
    ?DUP IF
        DUP (LOCAL-NAMES) (MAX-LOCALS) (SLOT-SIZE) * MOVE
        DUP (MAX-LOCALS) (SLOT-SIZE) * + (LOCAL-FLOATS) (MAX-LOCALS) MOVE FREE THROW
    THEN ;
: [: ( -- quotation-sys )
    POSTPONE AHEAD (DEF-XT) @ (DEF-DEPTH) @ (LOCAL-COUNT) @ (SAVE-LOCAL-NAMES)
    HERE DUP DOCOL , (START-DEF) ; IMMEDIATE
: ;] ( quotation-sys -- )
    (CS-BALANCED) POSTPONE EXIT >R
    (RESTORE-LOCAL-NAMES) (LOCAL-COUNT) ! (DEF-DEPTH) ! (DEF-XT) !
    POSTPONE THEN R> (XT-LIT,) ; IMMEDIATE

\ Words that only make sense inside a definition: interpreting one is -14.
: (COMPILE-ONLY) ( "name" -- ) (PARSE-DEFINED) (FLAGS) DUP C@ (F-COMPILE-ONLY) OR SWAP C! ;
(COMPILE-ONLY) IF  (COMPILE-ONLY) ELSE  (COMPILE-ONLY) THEN  (COMPILE-ONLY) BEGIN
(COMPILE-ONLY) UNTIL  (COMPILE-ONLY) AGAIN  (COMPILE-ONLY) WHILE  (COMPILE-ONLY) REPEAT
(COMPILE-ONLY) UNLESS  (COMPILE-ONLY) DO  (COMPILE-ONLY) ?DO  (COMPILE-ONLY) LOOP
(COMPILE-ONLY) +LOOP  (COMPILE-ONLY) LEAVE  (COMPILE-ONLY) UNLOOP  (COMPILE-ONLY) I
(COMPILE-ONLY) J  (COMPILE-ONLY) EXIT  (COMPILE-ONLY) RECURSE  (COMPILE-ONLY) DOES>
(COMPILE-ONLY) LITERAL  (COMPILE-ONLY) 2LITERAL  (COMPILE-ONLY) SLITERAL
(COMPILE-ONLY) [CHAR]  (COMPILE-ONLY) [']  (COMPILE-ONLY) POSTPONE  (COMPILE-ONLY) [COMPILE]
(COMPILE-ONLY) AHEAD  (COMPILE-ONLY) CASE  (COMPILE-ONLY) OF  (COMPILE-ONLY) ENDOF
(COMPILE-ONLY) ENDCASE  (COMPILE-ONLY) ABORT"  (COMPILE-ONLY) ;  (COMPILE-ONLY) >R
(COMPILE-ONLY) R>  (COMPILE-ONLY) R@  (COMPILE-ONLY) RDROP  (COMPILE-ONLY) 2>R
(COMPILE-ONLY) 2R>  (COMPILE-ONLY) 2R@  (COMPILE-ONLY) N>R  (COMPILE-ONLY) NR>
(COMPILE-ONLY) {:  (COMPILE-ONLY) {  (COMPILE-ONLY) [:  (COMPILE-ONLY) ;]  (COMPILE-ONLY) (DO)
\ and the words that read the cell after their own in threaded code: the
\ build writes the rows of the word table with an operand here
\ @operand_words.fs

\ (LOCAL) declares one local a call, its name addr u, and 0 0 ends the
\ list; the first declared takes the top of the stack, so the names are
\ turned round before the frame is compiled.
CREATE (SLOT-TEMP) (SLOT-SIZE) ALLOT
: (SLOT) ( i -- addr ) (SLOT-SIZE) * (LOCAL-NAMES) + ;
: (SWAP-SLOTS) ( i j -- )
    (SLOT) SWAP (SLOT) DUP (SLOT-TEMP) (SLOT-SIZE) CMOVE 2DUP (SLOT-SIZE) CMOVE DROP (SLOT-TEMP) SWAP (SLOT-SIZE) CMOVE ;
\ The names turned round are those of this list only: a {: or another
\ list before it in the definition keeps its own.
VARIABLE (L-MESSAGES)  0 (L-MESSAGES) !   \ the definition whose list is open
: (REVERSE-LOCALS) ( -- )
    (L-BASE) @ (LOCAL-COUNT) @ 1- BEGIN 2DUP < WHILE 2DUP (SWAP-SLOTS) 1- SWAP 1+ SWAP REPEAT 2DROP ;
: (LOCAL) ( addr u -- )
    (L-MESSAGES) @ (DEF-XT) @ <> IF
        (DEF-XT) @ (L-MESSAGES) !  (LOCAL-COUNT) @ (L-BASE) !  0 (L-ZEROS) !
    THEN
    DUP IF (ADD-LOCAL) EXIT THEN 2DROP  0 (L-MESSAGES) !
    (LOCAL-COUNT) @ (L-BASE) @ > IF (REVERSE-LOCALS) (END-LOCALS) THEN ;
\ LOCALS| a b c | of older programs: c takes the top of the stack.
: LOCALS| ( "names |" -- )
    BEGIN PARSE-NAME DUP 0= IF -16 THROW THEN 2DUP S" |" (NAME=) 0= WHILE (LOCAL) REPEAT
    2DROP 0 0 (LOCAL) ; IMMEDIATE
(COMPILE-ONLY) LOCALS|

\ The command line, from the start-up cells: above the data stack's base
\ lies its guard, where the prelude's ARGC and ARGV look.
: (START-ARG) ( u -- x ) CELLS (START-ARGS) + @ ;
: ARGC ( -- n ) 0 (START-ARG) ;
: ARGV ( n -- addr len )
    DUP 0 ARGC WITHIN IF CELLS 1 (START-ARG) + @ DUP STRLEN ELSE DROP HERE 0 THEN ;

\ The console's help, for this mode.
: HELP ( -- )
    CR ." Tarnwick's standard mode: Forth-2012, names found in any letter case." CR
    ." On a terminal the line editor takes the arrow keys, Ins, Backspace and" CR
    ." Del; Up and Down recall earlier lines, also those of earlier sessions" CR
    ." (kept in ~/.tarnwick_history, or the file TARNWICK_HISTORY names; set" CR
    ." empty, none is kept), and Tab completes a name. Ctrl-C stops a running" CR
    ." word; BYE or Ctrl-D at an empty line ends the session." CR
    ." WORDS lists the dictionary and SEE name shows a definition." CR CR ;
