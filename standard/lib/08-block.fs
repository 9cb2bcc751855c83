\ Tarnwick standard library: the BLOCK and BLOCK EXT words. The buffers
\ and the block file are the host's (standard/block_file.cpp): block n is
\ the 1,024 bytes at n * 1024 of the file, blocks.fb in the current
\ directory until OPEN-BLOCKS or USE names another. What was UPDATEd is
\ written back at the end of the program too, as in gforth.

VARIABLE SCR  0 SCR !
: (BLOCK-BYTES) ( -- u ) 1024 ;
\ The characters of a block's line, as gforth and older systems call it.
: C/L ( -- u ) 64 ;
\ The host's results from -38 to -33 are THROW codes; -38, a block file
\ that cannot be opened, names it.
: (BLOCK-RESULT) ( x -- x )
    DUP -38 = IF 50 (FILE-OP) DUP STRLEN (ERR-NAME!) THEN
    DUP -39 -32 WITHIN IF THROW THEN ;
: BLOCK ( u -- addr ) 40 (FILE-OP) NIP (BLOCK-RESULT) ;
: BUFFER ( u -- addr ) 41 (FILE-OP) NIP (BLOCK-RESULT) ;
: UPDATE ( -- ) 42 (FILE-OP) (BLOCK-RESULT) DROP ;
: SAVE-BUFFERS ( -- ) 43 (FILE-OP) (BLOCK-RESULT) DROP ;
: EMPTY-BUFFERS ( -- ) 44 (FILE-OP) DROP ;
: FLUSH ( -- ) SAVE-BUFFERS EMPTY-BUFFERS ;
\ The updated buffers go to the old file before the new one is opened.
: OPEN-BLOCKS ( addr u -- ) 45 (FILE-OP) NIP NIP (BLOCK-RESULT) DROP ;
: USE ( "name" -- ) PARSE-NAME DUP 0= IF -16 THROW THEN OPEN-BLOCKS ;

\ A block being interpreted is a string source over its buffer, which is
\ pinned meanwhile: BLOCK gives other blocks other buffers, and an
\ EMPTY-BUFFERS leaves its text where it is. The input is that block only
\ while the input buffer is its buffer: a file INCLUDEd or a string
\ EVALUATEd from a block is no block, and BLK gives 0 there.
VARIABLE (LOADING)   0 (LOADING) !     \ the number of the block LOAD interprets
VARIABLE (LOADING-AT)  0 (LOADING-AT) !  \ its buffer
VARIABLE (NO-BLOCK)
: (IN-BLOCK?) ( -- flag ) (LOADING) @ 0<> SOURCE DROP (LOADING-AT) @ = AND ;
\ A program reads BLK and does not write it: elsewhere it is a cell of 0.
: BLK ( -- a-addr ) (IN-BLOCK?) IF (LOADING) ELSE 0 (NO-BLOCK) ! (NO-BLOCK) THEN ;
: (PIN) ( addr -- ) 46 (FILE-OP) 2DROP ;
: (UNPIN) ( addr -- ) 47 (FILE-OP) 2DROP ;
\ Block u as the input buffer of the current source, its buffer pinned.
: (BLOCK-INPUT!) ( u -- )
    DUP (LOADING) ! BLOCK DUP (PIN) DUP (LOADING-AT) ! (BLOCK-BYTES) (SOURCE!) ;
: (LOAD-BLOCK) ( i*x u -- j*x )
    (PUSH-SOURCE) -1 (SRC-ID) ! 0 (SRC-BUFFER) ! (BLOCK-INPUT!)
    (INTERPRET) SOURCE DROP (UNPIN) (POP-SOURCE) ;
\ The block being loaded before is given back also when the text THROWs;
\ the sources are left as THROW found them, for the report to name the
\ innermost. The outermost LOAD's end unpins every buffer, also those a
\ THROW left pinned.
: LOAD ( i*x u -- j*x )
    DUP 0= IF -35 THROW THEN
    (LOADING) @ >R (LOADING-AT) @ >R ['] (LOAD-BLOCK) (CATCH-RAW)
    R> (LOADING-AT) ! R> (LOADING) !
    (LOADING) @ 0= IF 48 (FILE-OP) DROP THEN
    ?DUP IF NIP THROW THEN ;
: THRU ( i*x u1 u2 -- j*x ) 1+ SWAP ?DO I LOAD LOOP ;
\ In a block, the next block; elsewhere the next line.
: REFILL ( -- flag )
    (IN-BLOCK?) 0= IF REFILL EXIT THEN
    SOURCE DROP (UNPIN) (LOADING) @ 1+ (BLOCK-INPUT!) TRUE ;
\ In a block the input is its >IN and the block's number, with a tag.
: (BLOCK-INPUT) ( -- tag ) $B10C ;
: SAVE-INPUT ( -- x1 ... xn n ) (IN-BLOCK?) IF >IN @ (LOADING) @ (BLOCK-INPUT) 3 ELSE SAVE-INPUT THEN ;
: RESTORE-INPUT ( x1 ... xn n -- flag )
    DUP 3 = IF OVER (BLOCK-INPUT) = (IN-BLOCK?) AND IF
        2DROP SOURCE DROP (UNPIN) (BLOCK-INPUT!) >IN ! FALSE EXIT
    THEN THEN RESTORE-INPUT ;
\ In a block, \ ends its line of 64 characters: the line of the last
\ character of its name (>IN has passed a delimiter, if there was one).
: \ ( "ccc<eol>" -- )
    (IN-BLOCK?) 0= IF (SKIP-LINE) EXIT THEN
    >IN @ 1- DUP SOURCE DROP + C@ BL > 0= IF 1- THEN
    C/L / 1+ C/L * SOURCE NIP MIN >IN ! ; IMMEDIATE
\ Block source goes on in the next block, as in older systems and gforth.
: --> ( -- ) REFILL DROP ; IMMEDIATE
\ As gforth lists a block: Screen u, whether it is UPDATEd, then its 16
\ lines of 64 characters, each after its number.
: LIST ( u -- )
    DUP SCR ! DUP BLOCK SWAP ." Screen " (.DECIMAL) SPACE
    49 (FILE-OP) 0= IF ." not " THEN ." modified     " CR
    16 0 DO I 2 .R SPACE DUP I C/L * + C/L TYPE CR LOOP DROP ;
