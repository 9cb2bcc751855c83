\ Tarnwick prelude, section 3: string literals and defining words.

\ S" reads up to the next double quote. Compiling, it lays down
\ LITSTRING, the length and the bytes; interpreting, it leaves a
\ temporary string at HERE without moving HERE.
: S" ( -- addr len ) IMMEDIATE
    STATE @ IF
        ['] LITSTRING , HERE 0 ,
        BEGIN KEY DUP '"' <> WHILE C, REPEAT DROP
        DUP HERE SWAP - 4- SWAP ! ALIGN
    ELSE
        HERE
        BEGIN KEY DUP '"' <> WHILE OVER C! 1+ REPEAT DROP
        HERE - HERE SWAP
    THEN ;

\ ." prints the text up to the next double quote, now or when run.
: ." ( -- ) IMMEDIATE
    STATE @ IF
        [COMPILE] S" ['] TELL ,
    ELSE
        BEGIN KEY DUP '"' <> WHILE EMIT REPEAT DROP
    THEN ;

\ CONSTANT and VALUE words are colon definitions: LIT x EXIT.
: CONSTANT ( x "name" -- ) WORD HEADER, DOCOL , ['] LIT , , ['] EXIT , ;
: ALLOT ( n -- ) DP +! ;
: CELLS ( n -- n*4 ) 4 * ;
\ A VARIABLE or CREATE word: DODOES, a does-cell of 0, then its data.
: VARIABLE ( "name" -- ) WORD HEADER, DODOES , 0 , 1 CELLS ALLOT ;
: CREATE ( "name" -- ) WORD HEADER, DODOES , 0 , ;
\ The return address of DOES> is the code after it in the defining word:
\ it becomes the new word's does-cell, and the defining word returns.
: DOES> ( -- ) R> LATEST @ >DFA ! ;
: VALUE ( x "name" -- ) WORD HEADER, DOCOL , ['] LIT , , ['] EXIT , ;

\ TO and +TO store into the cell at CFA+8 of the named word. An unknown
\ name is refused as [COMPILE] refuses it.
: TO ( x "name" -- ) IMMEDIATE
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    >DFA 4+ STATE @ IF ['] LIT , , ['] ! , ELSE ! THEN ;
: +TO ( n "name" -- ) IMMEDIATE
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    >DFA 4+ STATE @ IF ['] LIT , , ['] +! , ELSE +! THEN ;
