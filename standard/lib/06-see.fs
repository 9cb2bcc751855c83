\ Tarnwick standard library: SEE, a definition printed back with the
\ structures it was written with, laid out as gforth's SEE lays them out.
\
\ A colon definition's cells are read into items (an address, a type, an
\ operand, a role); a walk over them with a control-flow stack of its own
\ gives each branch its role (IF ELSE WHILE REPEAT UNTIL AGAIN AHEAD LEAVE
\ OF ENDOF ...) and notes where THEN, BEGIN and CASE, which compile no
\ cell, stand. CASE OF ENDCASE, locals and constants compile what other
\ words do; the notes of 05-tools.fs tell them apart. A body whose
\ branches do not nest (CS-PICK, CS-ROLL) is listed with its branches'
\ offsets instead.

\ ------------------------------------------------------------- output
VARIABLE (SEE-COL)      \ characters on the current line
VARIABLE (SEE-INDENT)   \ where a new line starts
VARIABLE (SEE-FRESH)    \ nothing printed after the indent yet
VARIABLE (SEE-BREAK)    \ the next word starts a new line
VARIABLE (SEE-PENDING)  \ spaces owed after a structure word, for the next word
: (SEE-WIDTH) ( -- u ) 76 ;
: (SEE-NL) ( -- )
    CR (SEE-INDENT) @ 2 MAX DUP SPACES (SEE-COL) !  TRUE (SEE-FRESH) !  FALSE (SEE-BREAK) !
    0 (SEE-PENDING) ! ;
\ A new line unless the current one is still empty at the indent.
: (SEE-LINE) ( -- )
    (SEE-FRESH) @ (SEE-COL) @ (SEE-PENDING) @ + (SEE-INDENT) @ = AND 0= IF (SEE-NL) THEN ;
: (SEE-TYPE) ( addr u -- )
    (SEE-BREAK) @ IF (SEE-NL) THEN
    (SEE-PENDING) @ ?DUP IF DUP SPACES (SEE-COL) +! 0 (SEE-PENDING) ! THEN
    (SEE-FRESH) @ 0= IF
        (SEE-COL) @ OVER + (SEE-WIDTH) > IF (SEE-NL) ELSE SPACE 1 (SEE-COL) +! THEN
    THEN
    DUP (SEE-COL) +! TYPE FALSE (SEE-FRESH) ! ;
\ A structure word, and spaces up to the column its contents start at.
: (SEE-PAD) ( addr u -- )
    DUP >R (SEE-TYPE) 7 R> - 1 MAX (SEE-PENDING) ! TRUE (SEE-FRESH) ! ;
: (SEE-OPEN) ( addr u -- ) (SEE-LINE) (SEE-PAD) 7 (SEE-INDENT) +! ;
: (SEE-MIDDLE) ( addr u -- ) -7 (SEE-INDENT) +! (SEE-LINE) (SEE-PAD) 7 (SEE-INDENT) +! ;
: (SEE-CLOSE) ( addr u -- ) -7 (SEE-INDENT) +! (SEE-LINE) (SEE-TYPE) TRUE (SEE-BREAK) ! ;
: (SEE-NUMBER) ( n -- )
    BASE @ >R DECIMAL DUP >R ABS 0 <# #S R> SIGN #> R> BASE ! (SEE-TYPE) ;
: (SEE-NAME) ( header -- addr u ) 4 + DUP 1+ SWAP C@ F_LENMASK AND ;
\ A word by its xt; a cell that is no word's xt, as a number.
: (SEE-XT) ( xt -- ) DUP CFA> ?DUP IF NIP (SEE-NAME) (SEE-TYPE) ELSE (SEE-NUMBER) THEN ;

\ ------------------------------------------------------------ the notes
\ Whether there is such a note at all (its data may be 0).
: (NOTED?) ( addr kind -- flag )
    FALSE (NOTES-COUNT) @ 0 ?DO
        I (NOTE) @ 3 PICK = I (NOTE) (NOTE-KIND) @ 3 PICK = AND OR
    LOOP NIP NIP ;
: (NOTE-DATA) ( addr kind -- data )
    0 (NOTES-COUNT) @ 0 ?DO
        I (NOTE) @ 3 PICK = I (NOTE) (NOTE-KIND) @ 3 PICK = AND IF DROP I (NOTE) (NOTE-CELL) @ THEN
    LOOP NIP NIP ;

\ ------------------------------------------------------------- the cells
\ The cells that compiled code holds, as this mode compiles them.
\ each taken from a sample definition
VARIABLE (TICK-CELL)      \ the cell ['] compiles
:NONAME ['] DUP ; CELL+ @ (TICK-CELL) !
VARIABLE (DOES-CELL)      \ the word DOES> compiles
:NONAME CREATE DOES> ; 2 CELLS + @ (DOES-CELL) !
VARIABLE (COMPILE-CELL)   \ the COMPILE, that POSTPONE compiles
:NONAME POSTPONE DUP ; 3 CELLS + @ (COMPILE-CELL) !

\ The items: an address, a type, an operand, a role.
: (T-CALL) ( -- n ) 0 ;
: (T-LIT) ( -- n ) 1 ;
: (T-TICK) ( -- n ) 2 ;
: (T-STRING) ( -- n ) 3 ;
: (T-0BRANCH) ( -- n ) 4 ;
: (T-BRANCH) ( -- n ) 5 ;
: (T-DO) ( -- n ) 6 ;
: (T-LOOP) ( -- n ) 7 ;
: (T-+LOOP) ( -- n ) 8 ;
: (T-EXIT) ( -- n ) 9 ;
: (T-L@) ( -- n ) 10 ;
: (T-L!) ( -- n ) 11 ;
: (T-LOCALS) ( -- n ) 12 ;
: (T-CELL) ( -- n ) 13 ;
VARIABLE (SEE-ITEMS)  0 (SEE-ITEMS) !
VARIABLE (SEE-COUNT)
: (ITEM) ( i -- addr ) 4 * CELLS (SEE-ITEMS) @ + ;
: (I-TYPE) ( i -- addr ) (ITEM) CELL+ ;
: (I-ARG) ( i -- addr ) (ITEM) 2 CELLS + ;
: (I-ROLE) ( i -- addr ) (ITEM) 3 CELLS + ;
: (I-CALL?) ( i xt -- flag ) OVER (I-TYPE) @ (T-CALL) = ROT (I-ARG) @ ROT = AND ;
: (BRANCH-TARGET) ( p -- addr ) CELL+ DUP @ + ;
: (PAST-OPERAND) ( p -- p' ) 2 CELLS + ;   \ past a cell and its in-line operand
: (STRING-END) ( p -- p' ) CELL+ DUP @ + CELL+ ALIGNED ;
\ One cell's item at p: its type, operand and the address after it. The
\ words an operand follows are those of the word table's operand column
\ (machine/words.def, mode_words.def); tests/machine/operand_words.sh
\ checks that this list has each of them.
: (CELL-ITEM) ( p -- type arg p' )
    DUP @ CASE
        ['] LIT OF (T-LIT) OVER CELL+ @ ROT (PAST-OPERAND) ENDOF
        (TICK-CELL) @ OF (T-TICK) OVER CELL+ @ ROT (PAST-OPERAND) ENDOF
        ['] LITSTRING OF (T-STRING) OVER DUP (STRING-END) >R ROT DROP R> ENDOF
        ['] 0BRANCH OF (T-0BRANCH) OVER (BRANCH-TARGET) ROT (PAST-OPERAND) ENDOF
        ['] BRANCH OF (T-BRANCH) OVER (BRANCH-TARGET) ROT (PAST-OPERAND) ENDOF
        ['] (DO) OF (T-DO) 0 ROT CELL+ ENDOF
        ['] (LOOP) OF (T-LOOP) OVER (BRANCH-TARGET) ROT (PAST-OPERAND) ENDOF
        ['] (+LOOP) OF (T-+LOOP) OVER (BRANCH-TARGET) ROT (PAST-OPERAND) ENDOF
        ['] (+LOOP-STD) OF (T-+LOOP) OVER (BRANCH-TARGET) ROT (PAST-OPERAND) ENDOF
        ['] EXIT OF (T-EXIT) 0 ROT CELL+ ENDOF
        ['] (L@) OF (T-L@) OVER CELL+ @ ROT (PAST-OPERAND) ENDOF
        ['] (L!) OF (T-L!) OVER CELL+ @ ROT (PAST-OPERAND) ENDOF
        ['] (LOCALS) OF (T-LOCALS) OVER CELL+ @ ROT (PAST-OPERAND) ENDOF
        >R DUP @ DUP CFA> IF (T-CALL) ELSE (T-CELL) THEN SWAP ROT CELL+ R>
    ENDCASE ;
\ The farthest forward branch target so far: an EXIT before it is no end.
VARIABLE (SEE-REACH)
: (REACH!) ( type arg -- )
    SWAP DUP (T-0BRANCH) = SWAP (T-BRANCH) = OR
    IF DUP (SEE-REACH) @ U> IF (SEE-REACH) ! ELSE DROP THEN ELSE DROP THEN ;
: (ADD-ITEM) ( p type arg -- )
    (SEE-COUNT) @ >R  R@ (I-ARG) !  R@ (I-TYPE) !  R@ (ITEM) !  0 R> (I-ROLE) !
    1 (SEE-COUNT) +! ;
\ The items from p on, up to end or the EXIT that ends the definition;
\ the address after the last.
: (READ-ITEMS) ( p end -- p' )
    0 (SEE-COUNT) !  OVER (SEE-REACH) !
    BEGIN 2DUP U< WHILE
        SWAP DUP (CELL-ITEM)                ( end p type arg p' )
        >R 2DUP (REACH!) OVER >R (ADD-ITEM) ( end ) ( R: p' type )
        R> (T-EXIT) = R@ (SEE-REACH) @ U> AND IF DROP R@ THEN
        R> SWAP
    REPEAT DROP ;

\ ------------------------------------------------------ the structures
\ Roles of items; 0 is a word as it stands.
: (R-IF) ( -- n ) 1 ;
: (R-ELSE) ( -- n ) 2 ;
: (R-WHILE) ( -- n ) 3 ;
: (R-UNTIL) ( -- n ) 4 ;
: (R-AGAIN) ( -- n ) 5 ;
: (R-REPEAT) ( -- n ) 6 ;
: (R-AHEAD) ( -- n ) 7 ;
: (R-DO) ( -- n ) 8 ;
: (R-?DO) ( -- n ) 9 ;
: (R-LOOP) ( -- n ) 10 ;
: (R-+LOOP) ( -- n ) 11 ;
: (R-LEAVE) ( -- n ) 12 ;
: (R-OF) ( -- n ) 13 ;
: (R-ENDOF) ( -- n ) 14 ;
: (R-ENDCASE) ( -- n ) 15 ;
: (R-HIDDEN) ( -- n ) 16 ;
: (R-END) ( -- n ) 17 ;
: (R-POSTPONE) ( -- n ) 18 ;
: (R-LOCALS) ( -- n ) 19 ;
: (R-QUOTATION) ( -- n ) 20 ;
: (R-QUOTATION-END) ( -- n ) 21 ;
\ Events where no cell is: THEN, BEGIN, CASE, each an address and a kind.
: (E-THEN) ( -- n ) 1 ;
: (E-BEGIN) ( -- n ) 2 ;
: (E-CASE) ( -- n ) 3 ;
VARIABLE (SEE-EVENTS)  0 (SEE-EVENTS) !
VARIABLE (EVENT-COUNT)
: (EVENT) ( i -- addr ) 2 * CELLS (SEE-EVENTS) @ + ;
: (EVENT!) ( addr kind -- ) (EVENT-COUNT) @ (EVENT) TUCK CELL+ ! !  1 (EVENT-COUNT) +! ;
\ The walk's control-flow stack: a kind and an address an entry.
: (K-IF) ( -- n ) 1 ;
: (K-AHEAD) ( -- n ) 2 ;
: (K-WHILE) ( -- n ) 3 ;
: (K-DEST) ( -- n ) 4 ;
: (K-DO) ( -- n ) 5 ;
: (K-CASE) ( -- n ) 6 ;
: (K-OF) ( -- n ) 7 ;
CREATE (SEE-CS) 128 CELLS ALLOT
VARIABLE (CS-DEPTH)
: (TANGLED) ( -- ) 1 THROW ;   \ branches that do not nest
: (CS) ( u -- addr ) (CS-DEPTH) @ 1- SWAP - DUP 0< IF (TANGLED) THEN 2 * CELLS (SEE-CS) + ;
: (CS-PUSH) ( addr kind -- )
    (CS-DEPTH) @ 64 = IF (TANGLED) THEN 1 (CS-DEPTH) +! 0 (CS) ! 0 (CS) CELL+ ! ;
: (CS-KIND) ( u -- kind ) (CS-DEPTH) @ OVER > IF (CS) @ ELSE DROP 0 THEN ;
: (CS-ADDR) ( u -- addr ) (CS) CELL+ @ ;
: (CS-DROP) ( -- ) (CS-DEPTH) @ 0= IF (TANGLED) THEN -1 (CS-DEPTH) +! ;
: (ORIG-KIND?) ( kind -- flag ) DUP (K-IF) = OVER (K-AHEAD) = OR SWAP (K-WHILE) = OR ;

VARIABLE (SEE-START)
VARIABLE (SEE-END)
: (IN-BODY?) ( addr -- flag ) (SEE-START) @ (SEE-END) @ 1+ WITHIN ;
\ The address after the loop word that closes the DO at item i.
: (LOOP-END) ( i -- addr )
    DUP (ITEM) @ CELL+ SWAP (SEE-COUNT) @ SWAP ?DO
        I (I-TYPE) @ DUP (T-LOOP) = SWAP (T-+LOOP) = OR I (I-ARG) @ 2 PICK = AND
        IF DROP I (ITEM) @ (PAST-OPERAND) UNLOOP EXIT THEN
    LOOP (TANGLED) ;
: (HIDE) ( i -- ) (R-HIDDEN) SWAP (I-ROLE) ! ;
: (ROLE!) ( i role -- ) SWAP (I-ROLE) ! ;

\ ?DO is 2DUP = 0BRANCH 16 2DROP BRANCH offset (DO): the five before the
\ (DO) are hidden, the first shows ?DO.
: (?DO-AT?) ( i -- flag )
    DUP 5 < IF DROP FALSE EXIT THEN
    DUP 5 - ['] 2DUP (I-CALL?) OVER 4 - ['] = (I-CALL?) AND
    OVER 3 - (I-TYPE) @ (T-0BRANCH) = AND OVER 3 - (I-ARG) @ 2 PICK (ITEM) @ = AND
    OVER 2 - ['] 2DROP (I-CALL?) AND SWAP 1- (I-TYPE) @ (T-BRANCH) = AND ;
\ OF, noted, is OVER = 0BRANCH offset DROP.
: (OF-AT?) ( i -- flag )
    DUP 3 + (SEE-COUNT) @ < 0= IF DROP FALSE EXIT THEN
    DUP (ITEM) @ (NOTE-OF) (NOTED?) OVER ['] OVER (I-CALL?) AND OVER 1+ ['] = (I-CALL?) AND
    OVER 2 + (I-TYPE) @ (T-0BRANCH) = AND SWAP 3 + ['] DROP (I-CALL?) AND ;

\ THEN for every orig on top that lands at addr.
: (THENS) ( addr -- )
    BEGIN 0 (CS-KIND) (ORIG-KIND?) IF 0 (CS-ADDR) OVER = ELSE FALSE THEN WHILE
        DUP (E-THEN) (EVENT!) (CS-DROP)
    REPEAT DROP ;
\ Each later backward branch to addr closes a BEGIN here: the last one
\ the outermost, so the entries go on the stack from the last branch to
\ the first. A dest entry holds the item of the branch that closes it.
: (BEGINS) ( addr i -- )
    (SEE-COUNT) @ 1- DO
        I (I-TYPE) @ DUP (T-0BRANCH) = SWAP (T-BRANCH) = OR I (I-ARG) @ 2 PICK = AND
        IF DUP (E-BEGIN) (EVENT!) I (K-DEST) (CS-PUSH) THEN
    -1 +LOOP DROP ;
\ A CASE noted here, with its ENDCASE noted further on.
: (CASES) ( addr -- )
    DUP (NOTE-CASE) (NOTED?) IF DUP (E-CASE) (EVENT!) (K-CASE) (CS-PUSH) ELSE DROP THEN ;

: (WALK-0BRANCH) ( i -- )
    DUP (I-ARG) @ OVER (ITEM) @ U> IF            \ forward: IF or WHILE
        0 (CS-KIND) (K-DEST) = IF DUP (I-ARG) @ 0 (CS-ADDR) (ITEM) @ U> ELSE FALSE THEN
        IF  \ a WHILE's orig goes under the dest
            0 (CS-ADDR) (CS-DROP) OVER (I-ARG) @ (K-WHILE) (CS-PUSH) (K-DEST) (CS-PUSH)
            (R-WHILE) (ROLE!)
        ELSE DUP (I-ARG) @ (K-IF) (CS-PUSH) (R-IF) (ROLE!) THEN
    ELSE                                           \ backward: UNTIL
        0 (CS-KIND) (K-DEST) <> IF (TANGLED) THEN
        0 (CS-ADDR) OVER <> IF (TANGLED) THEN
        (CS-DROP) (R-UNTIL) (ROLE!)
    THEN ;
: (WALK-BACK) ( i -- )  \ a backward BRANCH: AGAIN, or REPEAT for a WHILE
    0 (CS-KIND) (K-DEST) <> IF (TANGLED) THEN
    0 (CS-ADDR) OVER <> IF (TANGLED) THEN
    (CS-DROP)
    0 (CS-KIND) (K-WHILE) = IF 0 (CS-ADDR) OVER (ITEM) @ (PAST-OPERAND) = ELSE FALSE THEN
    IF (CS-DROP) (R-REPEAT) ELSE (R-AGAIN) THEN (ROLE!) ;
\ The innermost DO's end, or 0.
: (DO-END) ( -- addr | 0 )
    (CS-DEPTH) @ 0 ?DO I (CS-KIND) (K-DO) = IF I (CS-ADDR) UNLOOP EXIT THEN LOOP 0 ;
\ The item at addr, or -1.
: (ITEM-AT) ( addr -- i | -1 )
    -1 (SEE-COUNT) @ 0 ?DO OVER I (ITEM) @ = IF DROP I LEAVE THEN LOOP NIP ;
\ [: ... ;] is BRANCH over DOCOL, the body and its EXIT, to ['] of the
\ DOCOL cell's address.
: (QUOTATION?) ( i -- flag )
    DUP 1+ (SEE-COUNT) @ < 0= IF DROP FALSE EXIT THEN
    DUP 1+ (I-TYPE) @ (T-CELL) = OVER 1+ (I-ARG) @ DOCOL = AND 0= IF DROP FALSE EXIT THEN
    DUP (I-ARG) @ (ITEM-AT) DUP 1 < IF 2DROP FALSE EXIT THEN
    DUP (I-TYPE) @ (T-TICK) = OVER (I-ARG) @ 3 PICK 1+ (ITEM) @ = AND
    OVER 1- (I-TYPE) @ (T-EXIT) = AND NIP NIP ;
: (WALK-QUOTATION) ( i -- )
    DUP (R-QUOTATION) (ROLE!) DUP 1+ (HIDE)
    (I-ARG) @ (ITEM-AT) DUP 1- (HIDE) (R-QUOTATION-END) (ROLE!) ;
: (WALK-FORWARD) ( i -- )  \ a forward BRANCH: [:, LEAVE, ELSE, ENDOF or AHEAD
    DUP (QUOTATION?) IF (WALK-QUOTATION) EXIT THEN
    DUP 0> IF DUP 1- ['] UNLOOP (I-CALL?) ELSE FALSE THEN
    OVER (I-ARG) @ (DO-END) = AND IF DUP 1- (HIDE) (R-LEAVE) (ROLE!) EXIT THEN
    DUP (ITEM) @ (PAST-OPERAND) >R                               ( i ) ( R: after )
    0 (CS-KIND) DUP (K-IF) = SWAP (K-WHILE) = OR IF 0 (CS-ADDR) R@ = ELSE FALSE THEN IF
        R> DROP (CS-DROP) DUP (I-ARG) @ (K-IF) (CS-PUSH) (R-ELSE) (ROLE!) EXIT
    THEN
    0 (CS-KIND) (K-OF) = IF 0 (CS-ADDR) R@ = ELSE FALSE THEN IF
        R> DROP (CS-DROP) 0 (CS-KIND) (K-CASE) <> IF (TANGLED) THEN
        (R-ENDOF) (ROLE!) EXIT
    THEN R> DROP
    DUP (I-ARG) @ (K-AHEAD) (CS-PUSH) (R-AHEAD) (ROLE!) ;
: (WALK-DO) ( i -- )
    DUP (LOOP-END) (K-DO) (CS-PUSH)
    DUP (?DO-AT?) IF DUP 5 - (R-?DO) (ROLE!) 4 0 DO DUP 4 - I + (HIDE) LOOP (HIDE)
    ELSE (R-DO) (ROLE!) THEN ;
: (WALK-LOOP) ( i -- )
    0 (CS-KIND) (K-DO) <> IF (TANGLED) THEN
    DUP (ITEM) @ (PAST-OPERAND) 0 (CS-ADDR) <> IF (TANGLED) THEN
    (CS-DROP) DUP (I-TYPE) @ (T-LOOP) = IF (R-LOOP) ELSE (R-+LOOP) THEN (ROLE!) ;
: (WALK-OF) ( i -- )
    0 (CS-KIND) (K-CASE) <> IF (TANGLED) THEN
    DUP 2 + (I-ARG) @ (K-OF) (CS-PUSH)
    DUP (R-OF) (ROLE!) DUP 1+ (HIDE) DUP 2 + (HIDE) 3 + (HIDE) ;
: (WALK-ENDCASE?) ( i -- flag )
    DUP (ITEM) @ (NOTE-ENDCASE) (NOTED?) OVER ['] DROP (I-CALL?) AND
    0 (CS-KIND) (K-CASE) = AND IF (CS-DROP) (R-ENDCASE) (ROLE!) TRUE ELSE DROP FALSE THEN ;
\ The locals frame noted at the item's address: its cells up to (LOCALS)
\ show as {: ... :}.
: (WALK-LOCALS?) ( i -- flag )
    DUP (ITEM) @ (NOTE-LOCALS) (NOTED?) 0= IF DROP FALSE EXIT THEN
    DUP BEGIN DUP (SEE-COUNT) @ < IF DUP (I-TYPE) @ (T-LOCALS) <> ELSE FALSE THEN WHILE 1+ REPEAT
    DUP (SEE-COUNT) @ = IF 2DROP FALSE EXIT THEN
    OVER (R-LOCALS) (ROLE!)  1+ SWAP 1+ ?DO I (HIDE) LOOP TRUE ;
: (NEXT-CALL?) ( i xt -- flag )
    SWAP 1+ DUP (SEE-COUNT) @ < IF SWAP (I-CALL?) ELSE 2DROP FALSE THEN ;
\ TO and +TO compile the address of the value's cell and ! +! or 2!:
\ LIT x where x is the data of a VALUE or 2VALUE.
: (VALUE-OF) ( addr -- header | 0 )
    DUP 2 CELLS - DUP CFA> IF
        DUP (VALUE?) IF NIP CFA> EXIT THEN
        DUP @ DODOES = OVER CELL+ @ (2VALUE-DOES) @ = AND IF NIP CFA> EXIT THEN
    THEN 2DROP 0 ;
: (R-TO) ( -- n ) 22 ;
: (R-+TO) ( -- n ) 23 ;
: (R-FLOAT) ( -- n ) 24 ;
\ The float literal of two cells as source ( lo hi -- addr u true | false ),
\ and the xt of (FBITS), which a store into a float local compiles: set
\ by the floating-point library (08-float.fs); 0 until then.
VARIABLE (SEE-FLOAT-XT)  0 (SEE-FLOAT-XT) !
VARIABLE (SEE-FBITS-XT)  0 (SEE-FBITS-XT) !
: (SEE-FLOAT) ( i -- addr u true | false )
    DUP (I-ARG) @ SWAP 1+ (I-ARG) @ (SEE-FLOAT-XT) @ EXECUTE ;
: (NEXT-TYPE?) ( i type -- flag ) SWAP 1+ DUP (SEE-COUNT) @ < IF (I-TYPE) @ = ELSE 2DROP FALSE THEN ;
\ FLITERAL compiles LIT lo LIT hi (FLIT): the float, when it has a
\ source form.
: (WALK-FLOAT?) ( i -- flag )
    (SEE-FLOAT-XT) @ 0= IF DROP FALSE EXIT THEN
    DUP (T-LIT) (NEXT-TYPE?) 0= IF DROP FALSE EXIT THEN
    DUP 1+ ['] (FLIT) (NEXT-CALL?) 0= IF DROP FALSE EXIT THEN
    DUP (SEE-FLOAT) 0= IF DROP FALSE EXIT THEN 2DROP
    DUP (R-FLOAT) (ROLE!) DUP 1+ (HIDE) 2 + (HIDE) TRUE ;
\ A float local's two cells: (L@) n (L@) n+1 (FLIT) reads it, (FBITS)
\ (L!) n+1 (L!) n stores into it; they show as the local's name and TO.
: (WALK-FLOAT-LOCAL) ( i -- )
    DUP (T-L@) (NEXT-TYPE?) 0= IF DROP EXIT THEN
    DUP 1+ (I-ARG) @ OVER (I-ARG) @ 1+ <> IF DROP EXIT THEN
    DUP 1+ ['] (FLIT) (NEXT-CALL?) 0= IF DROP EXIT THEN
    DUP 1+ (HIDE) 2 + (HIDE) ;
: (WALK-FLOAT-STORE) ( i -- )
    DUP (I-ARG) @ (SEE-FBITS-XT) @ = 0= IF DROP EXIT THEN
    DUP (T-L!) (NEXT-TYPE?) 0= IF DROP EXIT THEN
    DUP 1+ (T-L!) (NEXT-TYPE?) 0= IF DROP EXIT THEN
    DUP 2 + (I-ARG) @ OVER 1+ (I-ARG) @ 1- <> IF DROP EXIT THEN
    DUP (HIDE) 1+ (HIDE) ;
: (WALK-LIT) ( i -- )
    DUP (WALK-FLOAT?) IF DROP EXIT THEN
    DUP 1+ (SEE-COUNT) @ < 0= IF DROP EXIT THEN
    DUP (I-ARG) @ (VALUE-OF) 0= IF DROP EXIT THEN
    DUP ['] ! (NEXT-CALL?) OVER ['] 2! (NEXT-CALL?) OR IF DUP 1+ (HIDE) (R-TO) (ROLE!) EXIT THEN
    DUP ['] +! (NEXT-CALL?) IF DUP 1+ (HIDE) (R-+TO) (ROLE!) EXIT THEN
    DROP ;
\ ['] x COMPILE, and ['] x (COMPILING) are POSTPONE x.
: (WALK-TICK) ( i -- )
    DUP 1+ (SEE-COUNT) @ < IF
        DUP 1+ (COMPILE-CELL) @ (I-CALL?) OVER 1+ ['] (COMPILING) (I-CALL?) OR
        IF DUP 1+ (HIDE) (R-POSTPONE) (ROLE!) EXIT THEN
    THEN DROP ;

: (WALK-ITEM) ( i -- )
    DUP (I-ROLE) @ (R-HIDDEN) = IF DROP EXIT THEN
    DUP (I-ROLE) @ (R-?DO) = IF DROP EXIT THEN
    DUP (WALK-LOCALS?) IF DROP EXIT THEN
    DUP (OF-AT?) IF (WALK-OF) EXIT THEN
    DUP (WALK-ENDCASE?) IF DROP EXIT THEN
    DUP (I-TYPE) @ CASE
        (T-0BRANCH) OF (WALK-0BRANCH) ENDOF
        (T-BRANCH) OF DUP (I-ARG) @ OVER (ITEM) @ U> IF (WALK-FORWARD) ELSE (WALK-BACK) THEN ENDOF
        (T-DO) OF (WALK-DO) ENDOF
        (T-LOOP) OF (WALK-LOOP) ENDOF
        (T-+LOOP) OF (WALK-LOOP) ENDOF
        (T-TICK) OF (WALK-TICK) ENDOF
        (T-LIT) OF (WALK-LIT) ENDOF
        (T-L@) OF (WALK-FLOAT-LOCAL) ENDOF
        (T-CALL) OF (WALK-FLOAT-STORE) ENDOF
        (T-EXIT) OF DUP 1+ (SEE-COUNT) @ = IF (R-END) (ROLE!) ELSE DROP THEN ENDOF
        NIP
    ENDCASE ;
\ Every branch lands in the body.
: (TARGETS-INSIDE) ( -- )
    (SEE-COUNT) @ 0 ?DO
        I (I-TYPE) @ DUP (T-0BRANCH) = OVER (T-BRANCH) = OR OVER (T-LOOP) = OR SWAP (T-+LOOP) = OR
        IF I (I-ARG) @ (IN-BODY?) 0= IF (TANGLED) THEN THEN
    LOOP ;
\ Before the walk: the ?DOs, whose cells the walk must not take for an IF.
: (MARK-?DOS) ( -- )
    (SEE-COUNT) @ 0 ?DO I (I-TYPE) @ (T-DO) = IF I (?DO-AT?) IF I 5 - (R-?DO) (ROLE!) THEN THEN LOOP ;
: (WALK) ( -- )
    0 (CS-DEPTH) !  0 (EVENT-COUNT) !  (TARGETS-INSIDE) (MARK-?DOS)
    (SEE-COUNT) @ 0 ?DO
        I (ITEM) @ (THENS)  I (ITEM) @ I (BEGINS)  I (ITEM) @ (CASES)
        I (I-ROLE) @ (R-?DO) = IF I 5 + (WALK-DO) THEN
        I (WALK-ITEM)
    LOOP
    (SEE-END) @ (THENS)  (CS-DEPTH) @ IF (TANGLED) THEN ;

\ ------------------------------------------------------------ printing
VARIABLE (SEE-SELF)     \ the xt of the word shown: RECURSE
VARIABLE (SEE-LOCALS)   \ the names of the locals frame in effect, or 0
VARIABLE (NEXT-EVENT)
: (EVENTS-AT) ( addr -- )
    BEGIN (NEXT-EVENT) @ (EVENT-COUNT) @ < IF (NEXT-EVENT) @ (EVENT) @ OVER = ELSE FALSE THEN WHILE
        (NEXT-EVENT) @ (EVENT) CELL+ @ DUP (E-THEN) = IF DROP S" THEN" (SEE-CLOSE) ELSE
            (E-BEGIN) = IF S" BEGIN" ELSE S" CASE" THEN (SEE-OPEN)
        THEN 1 (NEXT-EVENT) +!
    REPEAT DROP ;
: (SEE-RAW) ( addr u -- ) DUP (SEE-COL) +! TYPE ;
: (SEE-QUOTE) ( -- ) 34 EMIT 1 (SEE-COL) +! ;
: (HEX-CHAR) ( n -- char ) DUP 9 > IF 55 ELSE 48 THEN + ;
: (SEE-HEX2) ( byte -- ) DUP 4 RSHIFT (HEX-CHAR) EMIT 15 AND (HEX-CHAR) EMIT 2 (SEE-COL) +! ;
\ The text as S\" writes it.
: (SEE-ESCAPED) ( addr u -- )
    0 ?DO DUP I + C@
        DUP 34 = OVER 92 = OR IF 92 EMIT EMIT 2 (SEE-COL) +! ELSE
        DUP 10 = IF DROP S" \n" (SEE-RAW) ELSE
        DUP 9 = IF DROP S" \t" (SEE-RAW) ELSE
        DUP 32 < OVER 126 > OR IF S" \x" (SEE-RAW) (SEE-HEX2) ELSE
        EMIT 1 (SEE-COL) +! THEN THEN THEN THEN
    LOOP DROP ;
: (PLAIN-TEXT?) ( addr u -- flag )
    TRUE -ROT 0 ?DO DUP I + C@ DUP 32 < OVER 126 > OR SWAP 34 = OR IF NIP FALSE SWAP THEN LOOP DROP ;
: (STRING) ( i -- addr u ) (ITEM) @ CELL+ DUP CELL+ SWAP @ ;
: (SHOW-STRING) ( addr u prefix-addr prefix-u -- )
    (SEE-TYPE) SPACE 1 (SEE-COL) +! (SEE-RAW) (SEE-QUOTE) ;
\ Shown as prefix "text" with the next item taken in, if the text is plain.
: (TEXT-AS) ( i addr u prefix-addr prefix-u -- flag )
    2OVER (PLAIN-TEXT?) IF (SHOW-STRING) 1+ (HIDE) TRUE ELSE 2DROP 2DROP DROP FALSE THEN ;
: (C-STRING?) ( i -- flag ) (STRING) DUP IF SWAP C@ 1+ = ELSE 2DROP FALSE THEN ;
: (Z-STRING?) ( i -- flag ) (STRING) DUP IF + 1- C@ 0= ELSE 2DROP FALSE THEN ;
: (PRINT-STRING) ( i -- )
    DUP ['] TELL (NEXT-CALL?) IF DUP DUP (STRING) S\" .\"" (TEXT-AS) IF DROP EXIT THEN THEN
    DUP ['] (ABORT") (NEXT-CALL?) IF DUP DUP (STRING) S\" ABORT\"" (TEXT-AS) IF DROP EXIT THEN THEN
    DUP ['] DROP (NEXT-CALL?) IF
        DUP (C-STRING?) IF DUP DUP (STRING) 1 /STRING S\" C\"" (TEXT-AS) IF DROP EXIT THEN THEN
        DUP (Z-STRING?) IF DUP DUP (STRING) 1- S\" Z\"" (TEXT-AS) IF DROP EXIT THEN THEN
    THEN
    (STRING) 2DUP (PLAIN-TEXT?) IF S\" S\"" (SHOW-STRING) EXIT THEN
    S\" S\\\"" (SEE-TYPE) SPACE 1 (SEE-COL) +! (SEE-ESCAPED) (SEE-QUOTE) ;
\ A local by its name, when the frame's names were noted.
: (PRINT-LOCAL) ( i -- )
    \ the second cell of a float local has no name
    (SEE-LOCALS) @ ?DUP IF 2DUP @ < IF (FRAME-SLOT) COUNT ?DUP IF (SEE-TYPE) ELSE DROP THEN EXIT THEN DROP THEN
    S" local" (SEE-TYPE) BASE @ >R DECIMAL 0 <# #S #> R> BASE ! (SEE-RAW) ;
\ {: arguments | zeros :} of the frame noted at the item.
\ Whether local i of the frame is the second, nameless cell of a float local.
: (UNNAMED?) ( i -- flag )
    (SEE-LOCALS) @ ?DUP 0= IF DROP FALSE EXIT THEN
    2DUP @ < 0= IF 2DROP FALSE EXIT THEN
    (FRAME-SLOT) C@ 0= ;
: (PAIR-PREFIX) ( i -- addr u ) \ of local i, the second cell of a pair: 2 after its count is D:
    (SEE-LOCALS) @ (FRAME-SLOT) 1+ C@ 2 = IF S" D:" ELSE S" F:" THEN ;
: (PRINT-FRAME-LOCAL) ( i -- ) DUP 1+ (UNNAMED?) IF DUP 1+ (PAIR-PREFIX) (SEE-TYPE) THEN (PRINT-LOCAL) ;
: (PRINT-FRAME) ( i -- )
    (ITEM) @ (NOTE-LOCALS) (NOTE-DATA) DUP (SEE-LOCALS) !
    S" {:" (SEE-TYPE)
    DUP @ OVER (FRAME-ZEROS) @ - OVER (FRAME-BASE) @ ?DO I (PRINT-FRAME-LOCAL) LOOP
    DUP (FRAME-ZEROS) @ IF S" |" (SEE-TYPE) DUP @ OVER (FRAME-ZEROS) @ - OVER @ SWAP ?DO I (PRINT-FRAME-LOCAL) LOOP THEN
    DROP S" :}" (SEE-TYPE) ;
: (IMMEDIATE-XT?) ( xt -- flag ) CFA> ?DUP IF (FLAGS) C@ F_IMMED AND 0<> ELSE FALSE THEN ;
: (PRINT-CALL) ( xt -- )
    DUP (DOES-CELL) @ = IF DROP (SEE-LINE) S" DOES>" (SEE-TYPE) EXIT THEN
    DUP (SEE-SELF) @ = IF DROP S" RECURSE" (SEE-TYPE) EXIT THEN
    DUP (IMMEDIATE-XT?) IF S" POSTPONE" (SEE-TYPE) THEN (SEE-XT) ;
\ A cell as it was compiled, [ n , ], kept on one line.
: (SEE-CELL) ( n -- )
    BASE @ >R DECIMAL DUP >R ABS 0 <# S"  , ]" HOLDS #S R> SIGN S" [ " HOLDS #> R> BASE !
    (SEE-TYPE) ;
\ A word that reads the cell after its own, and that cell.
: (PRINT-OPERAND) ( i addr u -- ) (SEE-TYPE) (ITEM) @ CELL+ @ (SEE-CELL) ;
: (PRINT-PLAIN) ( i -- )
    DUP (I-TYPE) @ CASE
        (T-CALL) OF (I-ARG) @ (PRINT-CALL) ENDOF
        (T-LIT) OF (I-ARG) @ (SEE-NUMBER) ENDOF
        (T-TICK) OF S" [']" (SEE-TYPE) (I-ARG) @ (SEE-XT) ENDOF
        (T-STRING) OF (PRINT-STRING) ENDOF
        (T-0BRANCH) OF S" 0BRANCH" (PRINT-OPERAND) ENDOF
        (T-BRANCH) OF S" BRANCH" (PRINT-OPERAND) ENDOF
        (T-DO) OF DROP S" (DO)" (SEE-TYPE) ENDOF
        (T-LOOP) OF S" (LOOP)" (PRINT-OPERAND) ENDOF
        (T-+LOOP) OF DUP (ITEM) @ @ CFA> (SEE-NAME) (PRINT-OPERAND) ENDOF
        (T-EXIT) OF DROP S" EXIT" (SEE-TYPE) ENDOF
        (T-L@) OF (I-ARG) @ (PRINT-LOCAL) ENDOF
        \ a double local's store is two, the first into its nameless cell
        (T-L!) OF DUP (I-ARG) @ (UNNAMED?) IF DROP ELSE S" TO" (SEE-TYPE) (I-ARG) @ (PRINT-LOCAL) THEN ENDOF
        (T-LOCALS) OF S" (LOCALS)" (PRINT-OPERAND) ENDOF
        SWAP (I-ARG) @ (SEE-CELL)
    ENDCASE ;
: (PRINT-ITEM) ( i -- )
    DUP (I-ROLE) @ CASE
        0 OF (PRINT-PLAIN) ENDOF
        (R-HIDDEN) OF DROP ENDOF
        (R-END) OF DROP ENDOF
        (R-IF) OF DROP S" IF" (SEE-OPEN) ENDOF
        (R-ELSE) OF DROP S" ELSE" (SEE-MIDDLE) ENDOF
        (R-WHILE) OF DROP S" WHILE" (SEE-MIDDLE) ENDOF
        (R-UNTIL) OF DROP S" UNTIL" (SEE-CLOSE) ENDOF
        (R-AGAIN) OF DROP S" AGAIN" (SEE-CLOSE) ENDOF
        (R-REPEAT) OF DROP S" REPEAT" (SEE-CLOSE) ENDOF
        (R-AHEAD) OF DROP S" AHEAD" (SEE-OPEN) ENDOF
        (R-DO) OF DROP S" DO" (SEE-OPEN) ENDOF
        (R-?DO) OF DROP S" ?DO" (SEE-OPEN) ENDOF
        (R-LOOP) OF DROP S" LOOP" (SEE-CLOSE) ENDOF
        (R-+LOOP) OF DROP S" +LOOP" (SEE-CLOSE) ENDOF
        (R-LEAVE) OF DROP S" LEAVE" (SEE-TYPE) ENDOF
        \ OF and ENDOF stay on the line of the case they begin
        (R-OF) OF DROP S" OF" (SEE-TYPE) 7 (SEE-INDENT) +! ENDOF
        (R-ENDOF) OF DROP -7 (SEE-INDENT) +! S" ENDOF" (SEE-TYPE) TRUE (SEE-BREAK) ! ENDOF
        (R-ENDCASE) OF DROP S" ENDCASE" (SEE-CLOSE) ENDOF
        (R-POSTPONE) OF S" POSTPONE" (SEE-TYPE) (I-ARG) @ (SEE-XT) ENDOF
        (R-LOCALS) OF (PRINT-FRAME) ENDOF
        (R-TO) OF S" TO" (SEE-TYPE) (I-ARG) @ (VALUE-OF) (SEE-NAME) (SEE-TYPE) ENDOF
        (R-+TO) OF S" +TO" (SEE-TYPE) (I-ARG) @ (VALUE-OF) (SEE-NAME) (SEE-TYPE) ENDOF
        (R-FLOAT) OF (SEE-FLOAT) DROP (SEE-TYPE) ENDOF
        (R-QUOTATION) OF DROP S" [:" (SEE-TYPE) ENDOF
        (R-QUOTATION-END) OF DROP S" ;]" (SEE-TYPE) ENDOF
        NIP
    ENDCASE ;
: (PRINT-BODY) ( -- )
    0 (NEXT-EVENT) !  0 (SEE-LOCALS) !
    (SEE-COUNT) @ 0 ?DO I (ITEM) @ (EVENTS-AT) I (PRINT-ITEM) LOOP
    (SEE-END) @ (EVENTS-AT) ;
\ After a walk that found tangled branches: every cell as it stands.
: (PLAIN-ROLES) ( -- )
    0 (EVENT-COUNT) !
    (SEE-COUNT) @ 0 ?DO 0 I (I-ROLE) ! LOOP
    (SEE-COUNT) @ ?DUP IF 1- DUP (I-TYPE) @ (T-EXIT) = IF (R-END) (ROLE!) ELSE DROP THEN THEN ;
\ A body with no structure, DOES> or locals frame goes on the line of
\ its name, as long as it fits; any other starts on the next line.
: (FLAT-ROLE?) ( role -- flag )
    DUP 0= OVER (R-HIDDEN) = OR OVER (R-END) = OR OVER (R-POSTPONE) = OR OVER (R-LOCALS) = OR
    OVER (R-QUOTATION) = OR OVER (R-QUOTATION-END) = OR OVER (R-TO) = OR SWAP (R-+TO) = OR ;
: (FLAT?) ( -- flag )
    (EVENT-COUNT) @ IF FALSE EXIT THEN
    (SEE-COUNT) @ 0 ?DO
        I (I-ROLE) @ (FLAT-ROLE?) 0= I (DOES-CELL) @ (I-CALL?) OR IF FALSE UNLOOP EXIT THEN
    LOOP TRUE ;
: (SEE-FREE) ( -- )
    (SEE-ITEMS) @ ?DUP IF FREE DROP THEN (SEE-EVENTS) @ ?DUP IF FREE DROP THEN
    0 (SEE-ITEMS) !  0 (SEE-EVENTS) ! ;
\ The cells from p to end, or to the EXIT that ends them.
: (SEE-RANGE) ( p end -- )
    2DUP SWAP - 4 / 2 +  DUP 4 * CELLS ALLOCATE THROW (SEE-ITEMS) !
    4 * CELLS ALLOCATE THROW (SEE-EVENTS) !
    OVER (SEE-START) ! (READ-ITEMS) (SEE-END) !
    ['] (WALK) CATCH IF (PLAIN-ROLES) THEN
    (FLAT?) 0= IF (SEE-NL) THEN
    ['] (PRINT-BODY) CATCH (SEE-FREE) THROW ;

\ ------------------------------------------------------- the definitions
: (SEE-START-LINE) ( -- )
    0 (SEE-COL) !  TRUE (SEE-FRESH) !  FALSE (SEE-BREAK) !  0 (SEE-PENDING) !  2 (SEE-INDENT) ! ;
\ Where the header's definition ends: the next header, or HERE.
: (NEWER) ( header -- addr )
    HERE LATEST @ BEGIN DUP WHILE 2 PICK OVER <> WHILE NIP DUP @ REPEAT THEN DROP NIP ;
\ The header whose definition holds addr, or 0.
: (HOLDER) ( addr -- header | 0 )
    LATEST @ BEGIN DUP WHILE 2DUP U< 0= IF NIP EXIT THEN @ REPEAT NIP ;
\ The end of the threaded cells of the header's definition.
: (THREADED-END) ( header -- addr )
    DUP >CFA (NATIVE-CODE-END) ?DUP IF NIP ELSE (NEWER) THEN ;
: (SEE-FINISH) ( header -- )
    FALSE (SEE-BREAK) !  S" ;" (SEE-TYPE)
    (FLAGS) C@ F_IMMED AND IF S" IMMEDIATE" (SEE-TYPE) THEN CR ;
: (SEE-COLON) ( header -- )
    DUP >CFA (NATIVE-CODE-END) IF ." \ native code" CR THEN
    DUP >CFA DUP (SEE-SELF) !  (SEE-START-LINE) S" :" (SEE-TYPE) OVER (SEE-NAME) (SEE-TYPE)
    CELL+ OVER (THREADED-END) (SEE-RANGE) (SEE-FINISH) ;
: (SEE-HEADER-LINE) ( header addr u -- ) \ kind name
    (SEE-TYPE) (SEE-NAME) (SEE-TYPE) ;
: (SEE-CONSTANT?) ( xt -- flag )
    DUP (NOTE-CONSTANT) (NOTED?) SWAP CELL+ @ ['] LIT = AND ;
: (SEE-DOCOL) ( header -- )
    DUP >CFA (VALUE?) IF
        (SEE-START-LINE) DUP >CFA (LIT-CELL) @ (SEE-NUMBER) S" VALUE" (SEE-HEADER-LINE) CR EXIT
    THEN
    DUP >CFA (SEE-CONSTANT?) IF
        (SEE-START-LINE) DUP >CFA (LIT-CELL) @ (SEE-NUMBER) S" CONSTANT" (SEE-HEADER-LINE) CR EXIT
    THEN (SEE-COLON) ;
\ A word CREATE made: VARIABLE for one cell of data.
: (SEE-CREATED) ( header -- )
    (SEE-START-LINE) DUP (NEWER) OVER >CFA >BODY - DUP 1 CELLS = IF DROP S" VARIABLE" (SEE-HEADER-LINE) CR EXIT THEN
    >R S" CREATE" (SEE-HEADER-LINE) R> ?DUP IF (SEE-NUMBER) S" ALLOT" (SEE-TYPE) THEN CR ;
: (SEE-DEFER) ( header -- )
    (SEE-START-LINE) DUP S" DEFER" (SEE-HEADER-LINE) CR
    DUP >CFA >BODY @ ['] (DEFER-UNSET) <> IF
        (SEE-START-LINE) S" '" (SEE-TYPE) DUP >CFA >BODY @ (SEE-XT)
        S" IS" (SEE-TYPE) DUP (SEE-NAME) (SEE-TYPE) CR
    THEN DROP ;
: (SEE-2VALUE) ( header addr u -- )
    2>R (SEE-START-LINE) DUP >CFA >BODY DUP CELL+ @ (SEE-NUMBER) @ (SEE-NUMBER) 2R> (SEE-HEADER-LINE) CR ;
CREATE (2CONSTANT-DOES) ' 2CONSTANT (DOES-CODE) ,
\ A word a defining word made: CREATE name, then the DOES> part.
: (SEE-MADE) ( header does -- )
    (SEE-START-LINE) OVER S" CREATE" (SEE-HEADER-LINE)
    DUP (HOLDER) ?DUP IF S" \ made by" (SEE-TYPE) DUP (SEE-NAME) (SEE-TYPE) ELSE 0 THEN CR
    ?DUP 0= IF 2DROP EXIT THEN                          ( header does definer )
    \ native code's does-cell is past the threaded cells: the part after
    \ the definer's first DOES>
    2DUP (THREADED-END) U< 0= IF NIP DUP >CFA (DOES-CODE) SWAP THEN
    DUP >CFA (SEE-SELF) !  (SEE-START-LINE) S" DOES>" (SEE-TYPE)
    (THREADED-END) (SEE-RANGE) (SEE-FINISH) ;
: (SEE-DODOES) ( header -- )
    DUP >CFA CELL+ @ ?DUP 0= IF (SEE-CREATED) EXIT THEN
    DUP (DEFER-DOES) @ = IF DROP (SEE-DEFER) EXIT THEN
    DUP (2VALUE-DOES) @ = IF DROP S" 2VALUE" (SEE-2VALUE) EXIT THEN
    DUP (2CONSTANT-DOES) @ = IF DROP S" 2CONSTANT" (SEE-2VALUE) EXIT THEN
    (SEE-MADE) ;
\ A code word runs the machine code in its own body, up to NEXT.
: (SEE-CODE-BYTES) ( header -- )
    >CFA CELL+ DUP 256 + SWAP DO
        I C@ (SEE-HEX2)  SPACE 1 (SEE-COL) +!
        I C@ 173 = I 1+ C@ 255 = AND I 2 + C@ 32 = AND IF I 1+ C@ (SEE-HEX2) SPACE I 2 + C@ (SEE-HEX2) LEAVE THEN
        (SEE-COL) @ 70 > IF (SEE-NL) THEN
    LOOP ;
: (SEE-CODE) ( header -- )
    (SEE-START-LINE) DUP >CFA DUP @ SWAP CELL+ = IF
        DUP S" CODE" (SEE-HEADER-LINE) S" \ a code word, machine code in its body" (SEE-TYPE) (SEE-NL)
        (SEE-CODE-BYTES) CR ." END-CODE" CR EXIT
    THEN
    S" CODE" (SEE-HEADER-LINE) S" \ a primitive, built-in machine code" (SEE-TYPE) CR ." END-CODE" CR ;
: (SEE-DEFINITION) ( header -- )
    DUP >CFA (NATIVE-CODE-END) IF (SEE-COLON) EXIT THEN
    \ a constant of the threaded mode runs (DOCONST) on the colon body it had
    DUP >CFA @ DUP DOCOL = OVER (DOCONST) = OR IF DROP (SEE-DOCOL) EXIT THEN
    DODOES = IF (SEE-DODOES) EXIT THEN
    (SEE-CODE) ;
: SEE ( "name" -- ) (PARSE-DEFINED) (SEE-DEFINITION) ;
