\ Tarnwick standard library, part 3: the MEMORY and STRING words.
\ ALLOCATE and friends are machine code on the standard mode's heap
\ (standard/heap.cpp), also for native code, which copies them in line;
\ an ior is 0 for success.
: ALLOCATE ( u -- addr ior ) ; ' (ALLOCATE) (CODE-OF)
: FREE ( addr -- ior ) ; ' (FREE) (CODE-OF)
: RESIZE ( addr u -- addr' ior ) ; ' (RESIZE) (CODE-OF)

\ /STRING and COMPARE are machine code (standard/words.S), also for native
\ code, which copies them in line.
: /STRING ( addr u n -- addr+n u-n ) ; ' (/STRING) (CODE-OF)
: -TRAILING ( addr u -- addr u' ) BEGIN DUP WHILE 2DUP + 1- C@ BL = WHILE 1- REPEAT THEN ;
: COMPARE ( addr1 u1 addr2 u2 -- n ) ; ' (COMPARE) (CODE-OF)
: SEARCH ( addr1 u1 addr2 u2 -- addr3 u3 flag )
    2>R 2DUP BEGIN DUP R@ < 0= WHILE
        OVER R@ 2R@ COMPARE 0= IF 2SWAP 2DROP 2R> 2DROP TRUE EXIT THEN
        1 /STRING
    REPEAT 2DROP 2R> 2DROP FALSE ;


\ REPLACES and SUBSTITUTE: the substitutions are a list of nodes on the
\ heap: link, name length, the text (length and address), the name.
VARIABLE (SUBSTITUTIONS)  0 (SUBSTITUTIONS) !
: (SUB-NAME-LENGTH) ( node -- addr ) CELL+ ;
: (SUB-TEXT) ( node -- addr ) 2 CELLS + ;   \ for 2@ and 2!
: (SUB-NAME) ( node -- addr ) 4 CELLS + ;   \ 0 (SUB-NAME) is the size before the name
: (FIND-SUBSTITUTION) ( addr u -- node | 0 )
    (SUBSTITUTIONS) @ BEGIN DUP WHILE
        >R 2DUP R@ (SUB-NAME) R@ (SUB-NAME-LENGTH) @ (NAME=) IF 2DROP R> EXIT THEN R> @
    REPEAT NIP NIP ;
: (SAVED-TEXT) ( addr u -- addr' u ) DUP ALLOCATE THROW SWAP 2DUP 2>R CMOVE 2R> ;
: REPLACES ( text-addr text-u name-addr name-u -- )
    2SWAP (SAVED-TEXT) 2SWAP
    2DUP (FIND-SUBSTITUTION) ?DUP IF NIP NIP (SUB-TEXT) 2! EXIT THEN
    DUP 0 (SUB-NAME) + ALLOCATE THROW
    (SUBSTITUTIONS) @ OVER ! DUP (SUBSTITUTIONS) !
    2DUP (SUB-NAME-LENGTH) ! DUP >R (SUB-NAME) SWAP CMOVE R> (SUB-TEXT) 2! ;
VARIABLE (S-DEST)    \ where SUBSTITUTE writes, and how much room is there
VARIABLE (S-ROOM)
VARIABLE (S-LENGTH)  \ the characters of the result so far
VARIABLE (S-COUNT)   \ the substitutions made
: (S-PUT) ( char -- )
    (S-LENGTH) @ (S-ROOM) @ < IF (S-DEST) @ (S-LENGTH) @ + C! ELSE DROP THEN 1 (S-LENGTH) +! ;
: (S-PUTS) ( addr u -- ) 0 ?DO DUP I + C@ (S-PUT) LOOP DROP ;
: (TO-PERCENT) ( addr u -- n ) \ the characters before the next %, or -1
    0 ?DO DUP I + C@ [CHAR] % = IF DROP I UNLOOP EXIT THEN LOOP DROP -1 ;
\ %name% becomes the text REPLACES gave name, %% a single %; an unknown
\ name stays as it is. A result that does not fit, or a result asked for
\ in the string itself, gives n = -78.
: SUBSTITUTE ( addr1 u1 addr2 u2 -- addr2 u3 n )
    OVER 4 PICK = IF 2SWAP 2DROP DROP 0 -78 EXIT THEN
    (S-ROOM) ! (S-DEST) ! 0 (S-LENGTH) ! 0 (S-COUNT) !
    BEGIN DUP WHILE
        OVER C@ [CHAR] % = IF
            1 /STRING 2DUP (TO-PERCENT)
            DUP 0< IF DROP [CHAR] % (S-PUT) ELSE
            DUP 0= IF DROP [CHAR] % (S-PUT) 1 /STRING ELSE
                >R OVER R@ (FIND-SUBSTITUTION) ?DUP IF
                    (SUB-TEXT) 2@ (S-PUTS) 1 (S-COUNT) +!
                ELSE [CHAR] % (S-PUT) OVER R@ (S-PUTS) [CHAR] % (S-PUT) THEN
                R> 1+ /STRING
            THEN THEN
        ELSE OVER C@ (S-PUT) 1 /STRING THEN
    REPEAT 2DROP
    (S-DEST) @ (S-LENGTH) @ (S-ROOM) @ > IF (S-ROOM) @ -78 ELSE (S-LENGTH) @ (S-COUNT) @ THEN ;
\ Every % doubled, so that SUBSTITUTE gives the text back.
: UNESCAPE ( addr1 u1 addr2 -- addr2 u2 )
    >R R@ 0 2SWAP BEGIN DUP WHILE
        >R >R R@ C@ DUP [CHAR] % = IF (ADD-CHAR) [CHAR] % THEN (ADD-CHAR) R> R> 1 /STRING
    REPEAT 2DROP RDROP ;
