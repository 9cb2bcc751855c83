\ Tarnwick standard library, part 7: word lists and the search order
\ (SEARCH and SEARCH EXT), VOCABULARY, the word-list words of TOOLS EXT,
\ and WORDS, FORGET and MARKER that follow them.
\
\ Every search goes through the hash index (standard/name_index.cpp),
\ which reads the order from the cells of (SEARCH-ORDER): the current
\ word list, the order's depth, then up to (MAX-ORDER) word lists, the
\ first searched first. A word list id is the address of a cell, out of
\ the data space, that holds the header of the list's name (0 for a
\ nameless one); FORTH-WORDLIST is built in.

: (MAX-ORDER) ( -- n ) 16 ;   \ kMaxOrder in standard/name_index.cpp
: (ORDER-DEPTH) ( -- addr ) (SEARCH-ORDER) CELL+ ;
: (ORDER-WID) ( i -- addr ) 2 + CELLS (SEARCH-ORDER) + ;
\ The order's cells: what a MARKER keeps.
: (ORDER-SIZE) ( -- u ) (MAX-ORDER) 2 + CELLS ;
\ The index gives every header made so far the current word list: needed
\ before the current word list or LATEST changes under it.
: (SYNC-INDEX) ( -- ) 0 (HOST-WORDLIST-OF) SYSCALL1 DROP ;
: (WORDLIST-OF) ( header -- wid | 0 ) (HOST-WORDLIST-OF) SYSCALL1 ;

\ Tarnwick's own words of the default mode that the standard has not give
\ way to a program's words of the same name in any word list of the order.
(DEFAULT-LATEST) @ (HOST-DEFAULT-WORDS) SYSCALL1 DROP
: GET-CURRENT ( -- wid ) (SEARCH-ORDER) @ ;
: SET-CURRENT ( wid -- ) (SYNC-INDEX) (SEARCH-ORDER) ! ;
: GET-ORDER ( -- widn ... wid1 n )
    (ORDER-DEPTH) @ 0 ?DO (ORDER-DEPTH) @ 1- I - (ORDER-WID) @ LOOP (ORDER-DEPTH) @ ;
\ -1 is the minimum order, FORTH-WORDLIST alone; more than (MAX-ORDER)
\ word lists is -49.
: SET-ORDER ( widn ... wid1 n -- )
    DUP -1 = IF DROP FORTH-WORDLIST 1 THEN
    DUP 0 (MAX-ORDER) 1+ WITHIN 0= IF -49 THROW THEN
    DUP DEPTH 1- > IF -4 THROW THEN
    DUP (ORDER-DEPTH) !  0 ?DO I (ORDER-WID) ! LOOP ;
: WORDLIST ( -- wid ) 1 CELLS ALLOCATE THROW 0 OVER ! ;
\ FIND's answer for a header.
: (FOUND) ( header -- xt 1 | xt -1 ) DUP >CFA SWAP (FLAGS) C@ F_IMMED AND IF 1 ELSE -1 THEN ;
: (FIND-IN) ( addr u wid -- header | 0 ) (HOST-FIND-IN) SYSCALL3 ;
: SEARCH-WORDLIST ( addr u wid -- 0 | xt 1 | xt -1 ) (FIND-IN) DUP IF (FOUND) THEN ;
\ An empty order has no first word list: -50.
: (ORDER-FIRST) ( -- addr ) (ORDER-DEPTH) @ 0= IF -50 THROW THEN 0 (ORDER-WID) ;
: DEFINITIONS ( -- ) (ORDER-FIRST) @ SET-CURRENT ;
: ALSO ( -- ) (ORDER-FIRST) DROP GET-ORDER OVER SWAP 1+ SET-ORDER ;
: PREVIOUS ( -- ) (ORDER-FIRST) DROP GET-ORDER NIP 1- SET-ORDER ;
: ONLY ( -- ) -1 SET-ORDER ;
\ The first word list becomes wid; an empty order gets it alone.
: (FIRST!) ( wid -- ) (ORDER-DEPTH) @ 0= IF 1 (ORDER-DEPTH) ! THEN 0 (ORDER-WID) ! ;
: FORTH ( -- ) FORTH-WORDLIST (FIRST!) ;
LATEST @ FORTH-WORDLIST !
\ VOCABULARY name: a word list named name, which running name puts
\ first in the order.
: VOCABULARY ( "name" -- ) CREATE WORDLIST DUP , LATEST @ SWAP ! DOES> @ (FIRST!) ;
\ A word list by its name, or its number for a nameless one.
: (.WID) ( wid -- ) DUP @ ?DUP IF ID. DROP ELSE 0 U.R THEN SPACE ;
\ The order, the first searched first, then the compilation word list
\ after four blanks, as gforth prints it.
: ORDER ( -- ) (ORDER-DEPTH) @ 0 ?DO I (ORDER-WID) @ (.WID) LOOP 4 SPACES GET-CURRENT (.WID) ;
\ After an error that reached the console, an order that has lost
\ FORTH-WORDLIST gets it back as the last word list searched: else the
\ console would find no word any more, not even ONLY.
: (HAS-FORTH?) ( -- flag )
    FALSE (ORDER-DEPTH) @ 0 ?DO I (ORDER-WID) @ FORTH-WORDLIST = OR LOOP ;
:NONAME ( -- )
    (HAS-FORTH?) IF EXIT THEN
    (ORDER-DEPTH) @ (MAX-ORDER) < IF 1 (ORDER-DEPTH) +! THEN
    FORTH-WORDLIST (ORDER-DEPTH) @ 1- (ORDER-WID) ! ; (ON-RECOVER) !
\ gforth's words for the order as a stack.
: >ORDER ( wid -- ) >R GET-ORDER R> SWAP 1+ SET-ORDER ;

\ ---------------------------------------------------- word lists, TOOLS EXT
: NAME>STRING ( nt -- addr u ) (FLAGS) DUP C@ F_LENMASK AND SWAP 1+ SWAP ;
\ A word that cannot be interpreted (bit 6 of its flags) has no
\ interpretation semantics: 0.
: NAME>INTERPRET ( nt -- xt | 0 ) DUP (FLAGS) C@ (F-COMPILE-ONLY) AND IF DROP 0 ELSE >CFA THEN ;
: NAME>COMPILE ( nt -- x xt )
    DUP >CFA SWAP (FLAGS) C@ F_IMMED AND IF ['] EXECUTE ELSE ['] COMPILE, THEN ;
\ Each visible word of wid, the newest first, until xt gives false.
: TRAVERSE-WORDLIST ( i*x xt wid -- j*x ) {: xt wid | nt :}
    BEGIN nt wid (HOST-NEXT-IN) SYSCALL2 DUP TO nt WHILE nt xt EXECUTE 0= UNTIL THEN ;
\ ASSEMBLER and EDITOR name word lists of their own, each a cell here.
\ ASSEMBLER holds Tarnwick's assembler words (prelude/10-assembler.fs),
\ which FORTH-WORDLIST has too; EDITOR is empty: the console's line
\ editor needs no words.
CREATE (ASSEMBLER-WID) 0 ,
: ASSEMBLER ( -- ) (ASSEMBLER-WID) (FIRST!) ;
LATEST @ (ASSEMBLER-WID) !
CREATE (EDITOR-WID) 0 ,
: EDITOR ( -- ) (EDITOR-WID) (FIRST!) ;
LATEST @ (EDITOR-WID) !
GET-CURRENT  (ASSEMBLER-WID) SET-CURRENT
SYNONYM EAX EAX  SYNONYM ECX ECX  SYNONYM EDX EDX  SYNONYM EBX EBX
SYNONYM ESP ESP  SYNONYM EBP EBP  SYNONYM ESI ESI  SYNONYM EDI EDI
SYNONYM PUSH PUSH  SYNONYM POP POP  SYNONYM NEXT NEXT  SYNONYM INLINE INLINE
SET-CURRENT
\ CODE name ... END-CODE: a code word written with the assembler words
\ while interpreting, as Tarnwick's : name ... ;CODE is while compiling.
\ Its codeword points at its own body; it is hidden until END-CODE.
: CODE ( "name" -- ) PARSE-NAME (HEADER) LATEST @ HIDDEN HERE CELL+ , ALSO ASSEMBLER ;
: END-CODE ( -- ) POSTPONE NEXT ALIGN LATEST @ HIDDEN PREVIOUS ;
\ ROOT is gforth's word list of the words that set the order, for its
\ programs: ROOT alone in the order still finds FORTH.
CREATE (ROOT-WID) 0 ,
: ROOT ( -- ) (ROOT-WID) (FIRST!) ;
LATEST @ (ROOT-WID) !
GET-CURRENT  (ROOT-WID) SET-CURRENT
SYNONYM ORDER ORDER  SYNONYM SET-ORDER SET-ORDER  SYNONYM FORTH-WORDLIST FORTH-WORDLIST
SYNONYM FORTH FORTH  SYNONYM WORDS WORDS
SET-CURRENT
\ Whether a header is in the current word list: the redefinition warning's question.
: (IN-CURRENT?) ( header -- flag ) (WORDLIST-OF) GET-CURRENT = ;
\ Whether the compilation word list has a visible word of the name: the
\ question before a definition of that name.
: (CURRENT-HAS?) ( addr u -- flag ) GET-CURRENT (FIND-IN) 0<> ;

\ ---------------------------------------------------- the dictionary tools
: (WORDS-ONE) ( nt -- true )
    ID. SPACE WORDLEN @ 1+ LINELEN +!  LINELEN @ 70 > IF CR 0 LINELEN ! THEN TRUE ;
\ The first word list of the order, newest first, as Tarnwick's WORDS prints.
: WORDS ( -- )
    0 LINELEN !  (ORDER-DEPTH) @ IF ['] (WORDS-ONE) 0 (ORDER-WID) @ TRAVERSE-WORDLIST THEN CR ;
\ FORGET looks in the compilation word list, as the standard has it.
: FORGET ( "name" -- )
    PARSE-NAME DUP 0= IF -16 THROW THEN
    2DUP GET-CURRENT (FIND-IN) ?DUP 0= IF (UNDEFINED) THEN NIP NIP
    DUP @ LATEST ! DP !  (SYNC-INDEX) ;
\ A marker keeps LATEST, HERE and the order's cells; running it brings
\ back all three.
: MARKER ( "name" -- )
    HERE LATEST @ CREATE , ,  (SEARCH-ORDER) HERE (ORDER-SIZE) DUP ALLOT MOVE
    DOES> DUP 2 CELLS + (SEARCH-ORDER) (ORDER-SIZE) MOVE  DUP @ LATEST ! CELL+ @ DP !  (SYNC-INDEX) ;

\ The order a program starts with holds FORTH twice, as gforth's holds an
\ extra FORTH: a program that says VOCABULARY X  X DEFINITIONS without
\ ALSO replaces the first and still finds the standard words.
FORTH-WORDLIST DUP 2 SET-ORDER
