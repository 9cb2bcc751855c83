\ Tarnwick standard mode, the boot source. The built-in interpreter reads
\ it after the prelude's definitions, so it is written in Tarnwick's own
\ Forth: ROT is ( a b c -- c a b ) and -ROT ( a b c -- b c a ) here, and
\ names are case-sensitive. It builds the standard text interpreter; the
\ start line then hands over to it for good, and that interpreter reads
\ the standard library (standard/lib), the /f: files and the console.
\
\ Words that take the name of a Tarnwick word (the parsing and defining
\ words, ROT, -ROT, IMMEDIATE) are hidden as soon as they are defined
\ (LATER), so this file goes on using Tarnwick's; the start line reveals
\ them all.

HIDE WELCOME   \ the standard mode has no banner
\ The newest of the default mode's words, before any of this mode's: the
\ search order lets those named unlike the standard's give way
\ (standard/lib/07-search-order.fs).
CREATE (DEFAULT-LATEST) LATEST @ @ ,   \ the link of its own header

CREATE (PENDING) 64 CELLS ALLOT
VARIABLE (PENDING-COUNT)  0 (PENDING-COUNT) !
\ Hide the newest word until (REVEAL-ALL).
: (LATER) ( -- )
    LATEST @ DUP HIDDEN (PENDING) (PENDING-COUNT) @ CELLS + ! 1 (PENDING-COUNT) +! ;
: (REVEAL-ALL) ( -- )
    (PENDING-COUNT) @ 0 ?DO (PENDING) I CELLS + @ HIDDEN LOOP 0 (PENDING-COUNT) ! ;

\ ------------------------------------------------------ THROW and ABORT
\ The prelude's THROW, which restarts the default mode's way when it finds
\ no catch frame, under a word that first makes sure there is one
\ ((CATCH-FRAME?), standard/words.S, searches as the prelude's does): else
\ the code goes to the machine's last resort (standard_restart), as a
\ fault without a frame does.
: THROW ( k*x n -- k*x | i*x n )
    DUP IF [ ' EXCEPTION-MARKER 4+ ] LITERAL (CATCH-FRAME?) 0= IF RSP@ (NO-CATCH) THEN THEN THROW ;
: ABORT ( i*x -- ) -1 THROW ;

\ ---------------------------------------------------------------- sources
\ The current input source is the block of (SOURCE-BLOCK) (words.S):
\ 0 address, 1 length, 2 >IN, 3 SOURCE-ID (0 console, -1 string, -2 the
\ library, else a file), 4 line number, 5 and 6 the file's name, 7 the
\ line buffer a file owns, 8 the position of its line (the next library
\ line for the library), 9 the buffer's size. A nested source saves the
\ block on the source stack; an EVALUATE keeps the name and line number,
\ so errors name the file and line the string came from.
: (SRC) ( n -- addr ) (CELLS) (SOURCE-BLOCK) + ;   \ (CELLS): words.S, the prelude's CELLS is a call
\ The block's cells by name; cells 0 and 2 are (SOURCE-BLOCK) itself and >IN.
: (SRC-LENGTH) ( -- addr ) [ 1 (SRC) ] LITERAL ;
: (SRC-ID) ( -- addr ) [ 3 (SRC) ] LITERAL ;
: (SRC-LINE) ( -- addr ) [ 4 (SRC) ] LITERAL ;
: (SRC-NAME) ( -- addr ) [ 5 (SRC) ] LITERAL ;
: (SRC-NAME-LENGTH) ( -- addr ) [ 6 (SRC) ] LITERAL ;
: (SRC-BUFFER) ( -- addr ) [ 7 (SRC) ] LITERAL ;
: (SRC-POSITION) ( -- addr ) [ 8 (SRC) ] LITERAL ;
: (SRC-BUFFER-SIZE) ( -- addr ) [ 9 (SRC) ] LITERAL ;
: >IN ( -- addr ) [ 2 (SRC) ] LITERAL ;
: SOURCE ( -- addr len ) (SOURCE-BLOCK) @ (SRC-LENGTH) @ ;
: SOURCE-ID ( -- id ) (SRC-ID) @ ;
: (NAME!) ( addr len -- ) (SRC-NAME-LENGTH) ! (SRC-NAME) ! ;
: (SOURCE!) ( addr len -- ) (SRC-LENGTH) ! (SOURCE-BLOCK) ! 0 >IN ! ;

\ The block's size in bytes: SOURCE_CELLS of standard/words.S.
: (SOURCE-SIZE) ( -- u ) 10 CELLS ;

: (SOURCE-DEPTH) ( -- n ) 64 ;   \ the sources that may be saved at once
CREATE (SOURCE-STACK) (SOURCE-SIZE) (SOURCE-DEPTH) * ALLOT
VARIABLE (SOURCE-SP)  (SOURCE-STACK) (SOURCE-SP) !
: (PUSH-SOURCE) ( -- )
    (SOURCE-SP) @ (SOURCE-STACK) (SOURCE-SIZE) (SOURCE-DEPTH) 1- * + U< 0= IF -5 THROW THEN
    (SOURCE-BLOCK) (SOURCE-SP) @ (SOURCE-SIZE) CMOVE  (SOURCE-SIZE) (SOURCE-SP) +! ;
\ Close and free what the current source owns, then return to the saved one.
: (POP-SOURCE) ( -- )
    SOURCE-ID 0> IF SOURCE-ID CLOSE-FILE DROP THEN
    (SRC-BUFFER) @ ?DUP IF SYS_FREE SYSCALL1 DROP THEN
    (SOURCE-SIZE) NEGATE (SOURCE-SP) +!  (SOURCE-SP) @ (SOURCE-BLOCK) (SOURCE-SIZE) CMOVE ;
\ Pop sources until the source stack is back at sp.
: (UNWIND-SOURCES) ( sp -- )
    BEGIN DUP (SOURCE-SP) @ U< WHILE (POP-SOURCE) REPEAT DROP ;

VARIABLE (CONSOLE-LENGTH)
\ A console line of any length; it stays where the host read it until the
\ next one.
: (REFILL-CONSOLE) ( -- flag )
    (CONSOLE-LENGTH) (HOST-CONSOLE-SOURCE) SYSCALL1
    (CONSOLE-LENGTH) @ DUP 0< IF 2DROP FALSE EXIT THEN
    (SOURCE!) 1 (SRC-LINE) +! TRUE ;
: (READ-FILE-LINE) ( -- n ) \ the length, -1 at the end, -37 for a failure
    (SRC-BUFFER-SIZE) @ (SRC-BUFFER) @ SOURCE-ID (HOST-READ-LINE) SYSCALL3 DUP -2 = IF -37 THROW THEN ;
\ A line as long as the buffer that goes on: the file is just past it.
: (LINE-CUT?) ( n -- n flag )
    DUP (SRC-BUFFER-SIZE) @ = IF
        SEEK_CUR 0 SOURCE-ID SYS_LSEEK SYSCALL3 (SRC-POSITION) @ - OVER =
    ELSE FALSE THEN ;
\ Twice the buffer, and back to the start of the line to read it again.
: (GROW-LINE) ( n -- )
    DROP (SRC-BUFFER-SIZE) @ 2*  DUP 2 + (SRC-BUFFER) @ SYS_REALLOC SYSCALL2
    ?DUP 0= IF -59 THROW THEN (SRC-BUFFER) ! (SRC-BUFFER-SIZE) !
    SEEK_SET (SRC-POSITION) @ SOURCE-ID SYS_LSEEK SYSCALL3 DROP ;
: (REFILL-FILE) ( -- flag )
    SEEK_CUR 0 SOURCE-ID SYS_LSEEK SYSCALL3 (SRC-POSITION) !
    BEGIN (READ-FILE-LINE) (LINE-CUT?) WHILE (GROW-LINE) REPEAT
    \ at the end the line is empty: a word that read the file up to there
    \ must not see the rest of its last line interpreted again
    DUP 0< IF DROP (SRC-BUFFER) @ 0 (SOURCE!) FALSE EXIT THEN
    (SRC-BUFFER) @ SWAP (SOURCE!) 1 (SRC-LINE) +! TRUE ;
: (REFILL-LIBRARY) ( -- flag )
    (SRC-POSITION) @ @ ?DUP 0= IF (FALSE) EXIT THEN
    4 (SRC-POSITION) +!  DUP (STRLEN) (SOURCE!) 1 (SRC-LINE) +! (TRUE) ;
: REFILL ( -- flag ) \ the library first: most lines at start-up are its own
    SOURCE-ID DUP -2 = IF DROP (REFILL-LIBRARY) EXIT THEN
    DUP 0= IF DROP (REFILL-CONSOLE) EXIT THEN
    -1 = IF FALSE EXIT THEN
    (REFILL-FILE) ;

\ ---------------------------------------------------------------- parsing
\ The words the interpreter runs for every name, line or definition use
\ the machine code of (NIP) (MIN) (TRUE) (FALSE) (standard/words.S), where
\ the prelude's NIP MIN TRUE FALSE are colon definitions.
\ (PARSE) ( char -- addr len found ) is machine code (standard/words.S).
: PARSE ( char "ccc<char>" -- addr len ) (PARSE) DROP ;

: COUNT ( caddr -- addr len ) DUP 1+ SWAP C@ ;
: COMPILE, ( xt -- ) , ;
: (LIT,) ( x -- ) ['] LIT , , ;
\ An execution token compiled with ['] so that SEE shows its name.
: (XT-LIT,) ( xt -- ) ['] ['] , , ;
: (SLITERAL,) ( addr len -- ) ['] LITSTRING , DUP , HERE SWAP DUP ALLOT CMOVE ALIGN ;

\ ------------------------------------------------------------- exceptions
CREATE (ERR-NAME) 64 ALLOT
VARIABLE (ERR-NAME-LEN)  0 (ERR-NAME-LEN) !
: (ERR-NAME!) ( addr len -- ) 64 (MIN) DUP (ERR-NAME-LEN) ! (ERR-NAME) SWAP CMOVE ;
: (UNDEFINED) ( addr len -- ) (ERR-NAME!) -13 THROW ;
CREATE (ABORT-MSG) 2 CELLS ALLOT

\ ---------------------------------------------------------------- numbers
VARIABLE (N-ADDR)   \ the string being converted
VARIABLE (N-LEN)
VARIABLE (N-NEG)    \ true for a minus sign
: (N-FIRST) ( -- c ) (N-ADDR) @ C@ ;
: (N-SKIP) ( -- ) 1 (N-ADDR) +! -1 (N-LEN) +! ;
\ # decimal, $ hexadecimal, % binary; & decimal too, as gforth's old programs write it
: (N-BASE) ( -- )
    (N-LEN) @ 0= IF EXIT THEN
    (N-FIRST) 35 = IF 10 BASE ! (N-SKIP) EXIT THEN
    (N-FIRST) 38 = IF 10 BASE ! (N-SKIP) EXIT THEN
    (N-FIRST) 36 = IF 16 BASE ! (N-SKIP) EXIT THEN
    (N-FIRST) 37 = IF 2 BASE ! (N-SKIP) THEN ;
\ 'c' is the character c
: (N-CHAR) ( -- c true | false )
    (N-LEN) @ 3 = IF
        (N-FIRST) 39 = (N-ADDR) @ 2 + C@ 39 = AND IF (N-ADDR) @ 1+ C@ (TRUE) EXIT THEN
    THEN (FALSE) ;
: (N-SIGN) ( -- )
    0 (N-NEG) !  (N-LEN) @ IF (N-FIRST) 45 = IF -1 (N-NEG) ! (N-SKIP) THEN THEN ;
\ At least one digit; a single trailing . makes a double cell. The sign
\ may come after the base prefix, as the standard has it, or before it.
: (N-CONVERT) ( -- x 1 | d 2 | 0 )
    (N-CHAR) IF 1 EXIT THEN
    (N-SIGN) (N-NEG) @ (N-BASE) (N-SIGN) (N-NEG) @ OR (N-NEG) !
    0 0 (N-ADDR) @ (N-LEN) @ >NUMBER      ( lo hi addr len )
    DUP (N-LEN) @ = IF 2DROP 2DROP 0 EXIT THEN
    ?DUP 0= IF DROP DROP (N-NEG) @ IF NEGATE THEN 1 EXIT THEN
    1 = IF C@ 46 = IF (N-NEG) @ IF DNEGATE THEN 2 EXIT THEN ELSE DROP THEN
    2DROP 0 ;
\ 'c' before any word: the lookup ignores case, and 'a' must not find
\ the prelude's 'A'.
: (CHAR-LITERAL) ( addr len -- addr len 0 | c 1 )
    2DUP (N-LEN) ! (N-ADDR) ! (N-CHAR) IF NIP NIP 1 ELSE 0 THEN ;
: (NUMBER?) ( addr len -- x 1 | d 2 | 0 )
    (N-LEN) ! (N-ADDR) !  BASE @ >R (N-CONVERT) R> BASE ! ;

\ ----------------------------------------------------------- the compiler
\ Locals of the definition being compiled: up to (MAX-LOCALS) names of up to 31
\ characters, each a counted string in a slot of (SLOT-SIZE) bytes.
: (MAX-LOCALS) ( -- n ) 64 ;
: (SLOT-SIZE) ( -- 32 ) 32 ;
CREATE (LOCAL-NAMES) (MAX-LOCALS) (SLOT-SIZE) * ALLOT
VARIABLE (LOCAL-COUNT)  0 (LOCAL-COUNT) !
\ A true byte for each local that is the first of a float local's two
\ cells (F: in {:), which a fetch makes a float.
CREATE (LOCAL-FLOATS) (MAX-LOCALS) ALLOT
: (UPPER) ( c -- C ) DUP 97 123 WITHIN IF 32 - THEN ;
: (NAME=) ( addr1 len1 addr2 len2 -- flag )
    2 PICK OVER <> IF 2DROP 2DROP FALSE EXIT THEN
    DROP SWAP 0 ?DO
        OVER I + C@ (UPPER) OVER I + C@ (UPPER) <> IF 2DROP FALSE UNLOOP EXIT THEN
    LOOP 2DROP TRUE ;
: (FIND-LOCAL) ( addr len -- index | -1 )
    (LOCAL-COUNT) @ 0 ?DO
        2DUP I (SLOT-SIZE) * (LOCAL-NAMES) + COUNT (NAME=) IF 2DROP I UNLOOP EXIT THEN
    LOOP 2DROP -1 ;

VARIABLE (DEF-HEADER)  0 (DEF-HEADER) !   \ the header : made, revealed by ;
\ What (HEADER) runs first with the new name, or 0: the redefinition warning.
VARIABLE (ON-HEADER)  0 (ON-HEADER) !
VARIABLE (DEF-XT)      0 (DEF-XT) !       \ the xt RECURSE compiles
\ A header for a standard definition: names of 1 to 31 characters; -8
\ while the host's memory is short (standard/heap_reserve.cpp).
: (HEADER) ( addr len -- )
    2DUP (ERR-NAME!)
    DUP 0= IF -16 THROW THEN DUP 31 > IF -19 THROW THEN
    (ON-HEADER) @ ?DUP IF >R 2DUP R> EXECUTE THEN
    (HEAP-ROOM) THROW  ALIGN HEADER, ;
VARIABLE (DEF-DEPTH)   0 (DEF-DEPTH) !    \ the stack's depth when it began
\ Where the open definition began: the source stack's depth (its source
\ is the current one at that depth) and the line, for the warning at the
\ end of a file that leaves it open; a quotation inside keeps them.
VARIABLE (DEF-SOURCE)  0 (DEF-SOURCE) !
VARIABLE (DEF-LINE)    0 (DEF-LINE) !
: (NOTE-DEF-START) ( -- )
    STATE @ IF EXIT THEN (SOURCE-SP) @ (DEF-SOURCE) ! (SRC-LINE) @ (DEF-LINE) ! ;
: (START-DEF) ( xt -- ) (NOTE-DEF-START) (DEF-XT) !  0 (LOCAL-COUNT) !  DEPTH (DEF-DEPTH) !  -1 STATE ! ;

\ ------------------------------------------------------- the interpreter
VARIABLE (LAST-ADDR)   \ the name being interpreted
VARIABLE (LAST-LEN)
\ The float library's numbers ( addr len -- flag ), or 0 (standard/lib/08-float.fs).
VARIABLE (FLOAT-SYNTAX)  0 (FLOAT-SYNTAX) !
\ Bit 6 of a header's flags, (F-COMPILE-ONLY) of standard/lib/01-core.fs,
\ marks a word that cannot be interpreted.
: (EXECUTE-OR-COMPILE) ( header -- )
    STATE @ IF DUP 4+ C@ F_IMMED AND IF >CFA EXECUTE ELSE >CFA , THEN EXIT THEN
    DUP 4+ C@ 64 AND IF DROP (LAST-ADDR) @ (LAST-LEN) @ (ERR-NAME!) -14 THROW THEN
    >CFA EXECUTE ;
: (LITERALS) ( x 1 | d 2 -- )
    STATE @ IF 2 = IF SWAP (LIT,) THEN (LIT,) ELSE DROP THEN ;
\ The fetch of local k; of a float local, its two cells made a float; of
\ a double local, its two cells.
: (LOCAL,) ( k -- )
    DUP (LOCAL-FLOATS) + C@ ?DUP IF
        ['] (L@) , OVER , ['] (L@) , SWAP 1+ , 1 = IF ['] (FLIT) , THEN EXIT
    THEN ['] (L@) , , ;
\ One name: a local (while compiling), a word, a number, or -13.
: (INTERPRET-NAME) ( addr len -- )
    2DUP (LAST-LEN) ! (LAST-ADDR) !
    (LOCAL-COUNT) @ IF STATE @ IF
        2DUP (FIND-LOCAL) DUP 0< 0= IF NIP NIP (LOCAL,) EXIT THEN DROP
    THEN THEN
    \ 'c' has three characters and begins with a quote
    DUP 3 = IF OVER C@ 39 = IF (CHAR-LITERAL) ?DUP IF (LITERALS) EXIT THEN THEN THEN
    2DUP (FIND-NAME) ?DUP IF >R 2DROP R> (EXECUTE-OR-COMPILE) EXIT THEN
    (NUMBER?) ?DUP IF (LITERALS) EXIT THEN
    (FLOAT-SYNTAX) @ ?DUP IF >R (LAST-ADDR) @ (LAST-LEN) @ R> EXECUTE IF EXIT THEN THEN
    (LAST-ADDR) @ (LAST-LEN) @ (UNDEFINED) ;
\ Interpret the rest of the current source line.
: (INTERPRET) ( -- )
    BEGIN PARSE-NAME ?DUP WHILE (INTERPRET-NAME) (?STACK) REPEAT DROP ;

\ ------------------------------------------------------- error reports
: (ETYPE) ( addr len -- ) SWAP 2 SYS_WRITE SYSCALL3 DROP ;
CREATE (EBUF) 4 ALLOT
: (ECR) ( -- ) 10 (EBUF) C! (EBUF) 1 (ETYPE) ;
: (EU.) ( u -- ) 10 U/MOD ?DUP IF RECURSE THEN 48 + (EBUF) C! (EBUF) 1 (ETYPE) ;
: (E.) ( n -- ) DUP 0< IF S" -" (ETYPE) NEGATE THEN (EU.) ;
: (MESSAGE) ( n -- addr len | n 0 )
    DUP -270 = IF DROP S" Too many locals" EXIT THEN   \ the system's own code
    \ the standard's codes: the system's one table (file_operations.cpp, 11)
    DUP 11 DSP@ 4+ (HOST-FILE-OP) SYSCALL2 NIP ?DUP IF NIP DUP STRLEN ELSE 0 THEN ;
\ FILE:LINE: message, on standard error; ABORT (-1) says nothing.
: (REPORT) ( n -- )
    DUP -1 = IF DROP EXIT THEN
    10 DSP@ 4+ (HOST-FILE-OP) SYSCALL2 DROP   \ on a terminal, a line of its own
    (SRC-NAME) @ (SRC-NAME-LENGTH) @ (ETYPE) S" :" (ETYPE) (SRC-LINE) @ (E.) S" : " (ETYPE)
    DUP -2 = IF DROP (ABORT-MSG) 2@ (ETYPE) ELSE
        DUP (MESSAGE) ?DUP IF (ETYPE) ELSE DROP S" Exception " (ETYPE) DUP (E.) THEN
        DUP -13 = OVER -14 = OR OVER -19 = OR IF S" : " (ETYPE) (ERR-NAME) (ERR-NAME-LEN) @ (ETYPE) THEN
        DUP -38 = IF S" : " (ETYPE) (ERR-NAME) (ERR-NAME-LEN) @ (ETYPE) THEN
        DROP
    THEN
    (ECR) ;
\ Warnings go on as errors do not: FILE:LINE: warning: TEXT on standard
\ error, while WARNINGS is on (gforth's name); the start turns it on once
\ the library is read.
VARIABLE WARNINGS  0 WARNINGS !
\ The start of a warning about line, when warnings are on.
: (WARN) ( line -- flag )
    WARNINGS @ 0= IF DROP FALSE EXIT THEN
    10 DSP@ 4+ (HOST-FILE-OP) SYSCALL2 DROP   \ on a terminal, a line of its own
    (SRC-NAME) @ (SRC-NAME-LENGTH) @ (ETYPE) S" :" (ETYPE) (E.) S" : warning: " (ETYPE) TRUE ;
: (WARNING) ( line addr len -- ) -ROT (WARN) IF (ETYPE) (ECR) ELSE 2DROP THEN ;

\ ------------------------------------------------------- the outer loop
VARIABLE (PROMPTS)  0 (PROMPTS) !   \ ok after each console line
VARIABLE (STARTUP)  0 (STARTUP) !   \ run once, before the first console line
: (RESET-COMPILER) ( -- )
    0 STATE !  0 (LOCAL-COUNT) !  0 (LP) !  LEAVE-SP LEAVE-SP ! ;
\ (?STACK) also mends the start-up cells above the emptied stack that a
\ word which took more than the stack held may have written over.
\ What an error also mends for the library (the search order), or 0.
VARIABLE (ON-RECOVER)  0 (ON-RECOVER) !
: (RECOVER) ( n -- )
    (REPORT) (RESET-COMPILER) (SOURCE-STACK) (UNWIND-SOURCES) DROPALL (FSP0) (FSP) !
    ['] (?STACK) CATCH DROP (ON-RECOVER) @ ?DUP IF EXECUTE THEN ;
: (OK) ( -- )
    (PROMPTS) @ IF STATE @ IF ."  compiled" ELSE ."  ok" THEN CR THEN ;
\ A CATCH that gives 0 with more sources open than at its start, or
\ gives nothing at all, was not left through its own end: a program took
\ the interpreter's return-stack cells and returned into the CATCH frame
\ or past it, a return-stack underflow.
: (LOST?) ( n sp -- n' )
    DEPTH 2 < IF DROPALL -6 EXIT THEN
    (SOURCE-SP) @ <> OVER 0= AND IF DROP -6 THEN ;
\ The standard QUIT: empty the return stack, interpret console lines for
\ ever; at the end of the console input, BYE.
: (STD-QUIT) ( -- )
    R0 @ RSP!  (RESET-COMPILER)  (SOURCE-STACK) (UNWIND-SOURCES)
    (STARTUP) @ ?DUP IF 0 (STARTUP) ! CATCH (SOURCE-STACK) (LOST?) ?DUP IF (RECOVER) THEN THEN
    BEGIN REFILL WHILE
        ['] (INTERPRET) CATCH (SOURCE-STACK) (LOST?) ?DUP IF (RECOVER) ELSE (OK) THEN
    REPEAT BYE ;
\ The last resort, which the machine runs (standard_restart) for a THROW
\ that finds no catch frame (a program took the interpreter's own
\ return-stack cells, or a fault emptied the return stack) and for a
\ fault that THROW itself cannot take: the report of an uncaught
\ exception, then the standard QUIT; a script ends there with status 1.
: (STD-RESCUE) ( n -- )
    (MODES) 1 AND IF (REPORT) 1 SYS_EXIT SYSCALL1 THEN   \ 1 is script mode (machine/modes.h)
    (RECOVER) [ LATEST @ >CFA ] LITERAL (RESCUE) !  (STD-QUIT) ;
\ A CATCH that leaves the sources as the THROW found them, for a report.
: (CATCH-RAW) ( i*x xt -- j*x 0 | i*x n ) CATCH ;
\ Whatever restarts through the built-in QUIT (the prelude's QUIT ends
\ with it, a prelude word's unknown name runs it) comes to the standard
\ one: QUIT's codeword in this mode runs the word in (QUIT-XT)
\ (standard/words.S, chosen by standard/standard_mode.cpp).
' (STD-QUIT) (QUIT-XT) !

\ ---------------------------------------------- the standard parsing words
\ The newest word runs the machine code of xt: ROT and -ROT are
\ Tarnwick's -ROT and ROT under the standard names.
: (CODE-OF) ( xt -- ) @ LATEST @ >CFA ! ;
: ROT ( a b c -- b c a ) ; (LATER) ' -ROT (CODE-OF)
: -ROT ( a b c -- c a b ) ; (LATER) ' ROT (CODE-OF)

: (PARSE-DEFINED) ( "name" -- header ) \ -13 for a name not found
    PARSE-NAME DUP 0= IF -16 THROW THEN
    2DUP (FIND-NAME) ?DUP 0= IF (UNDEFINED) THEN (NIP) (NIP) ;
: (') ( "name" -- xt ) (PARSE-DEFINED) >CFA ;
: ' ( "name" -- xt ) (') ; (LATER)
: ['] ( "name" -- ) (') (XT-LIT,) ; IMMEDIATE (LATER)
: [COMPILE] ( "name" -- ) (') COMPILE, ; IMMEDIATE (LATER)
\ The immediate words that look at STATE (S" ." TO IS ...): POSTPONE
\ makes them compile even when the word that postpones them runs while
\ interpreting, as between [ and ].
CREATE (STATE-SMART-XTS) 16 CELLS ALLOT
VARIABLE (STATE-SMART-COUNT)  0 (STATE-SMART-COUNT) !
: (STATE-SMART) ( -- ) \ the newest word is one of them
    LATEST @ >CFA (STATE-SMART-XTS) (STATE-SMART-COUNT) @ CELLS + !  1 (STATE-SMART-COUNT) +! ;
: (STATE-SMART?) ( xt -- flag )
    (STATE-SMART-COUNT) @ 0 ?DO
        DUP (STATE-SMART-XTS) I CELLS + @ = IF DROP TRUE UNLOOP EXIT THEN
    LOOP DROP FALSE ;
: (COMPILING) ( i*x xt -- j*x ) STATE @ >R -1 STATE ! EXECUTE R> STATE ! ;
: POSTPONE ( "name" -- )
    (PARSE-DEFINED) DUP >CFA SWAP 4+ C@ F_IMMED AND IF
        DUP (STATE-SMART?) IF (XT-LIT,) ['] (COMPILING) THEN COMPILE,
    ELSE
        (XT-LIT,) ['] COMPILE, COMPILE,
    THEN ; IMMEDIATE
: CHAR ( "name" -- char ) PARSE-NAME DROP C@ ; (LATER)
: [CHAR] ( "name" -- ) PARSE-NAME DROP C@ (LIT,) ; IMMEDIATE (LATER)
: IMMEDIATE ( -- ) LATEST @ 4+ DUP C@ F_IMMED OR SWAP C! ; (LATER)

\ What : and ; run last for another mode (native mode's translator), or 0.
VARIABLE (ON-OPEN)    0 (ON-OPEN) !
VARIABLE (ON-FINISH)  0 (ON-FINISH) !
\ : ( "name" -- ) start a definition, hidden until ;
: :
    PARSE-NAME (HEADER) LATEST @ DUP (DEF-HEADER) ! HIDDEN HERE DOCOL , (START-DEF)
    (ON-OPEN) @ ?DUP IF EXECUTE THEN ; (LATER)
: (CREATE) ( "name" -- ) PARSE-NAME (HEADER) DODOES , 0 , ;
: CREATE ( "name" -- ) (CREATE) ; (LATER)
: VARIABLE ( "name" -- ) (CREATE) 0 , ; (LATER)
: CONSTANT ( x "name" -- ) PARSE-NAME (HEADER) DOCOL , (LIT,) ['] EXIT , ; (LATER)

\ Comments. ( goes on over line ends in files and the library; \ is
\ defined by the library's first line.
: ( ( "ccc<paren>" -- )
    (SRC-LINE) @ BEGIN 41 (PARSE) (NIP) (NIP) 0= WHILE
        SOURCE-ID 1+ 2 U< IF DROP EXIT THEN
        REFILL 0= IF S" unfinished comment" (WARNING) EXIT THEN   \ the end of the file
    REPEAT DROP ; IMMEDIATE (LATER)
: (SKIP-LINE) ( -- ) SOURCE (NIP) >IN ! ;

\ Strings: S" interpreting copies into one of eight buffers in turn (the
\ standard asks for two; programs written for gforth keep more strings
\ at a time). They are on the host's heap, out of the data space.
VARIABLE (SBUF)
\ The buffers on the heap, at every start (a start from the image too).
: (NEW-SBUF) ( -- ) 8192 SYS_MALLOC SYSCALL1 (SBUF) ! ;
(NEW-SBUF)
VARIABLE (SBUF-NEXT)  0 (SBUF-NEXT) !
: (NEXT-SBUF) ( -- addr ) (SBUF-NEXT) @ 1024 + 8191 AND DUP (SBUF-NEXT) ! (SBUF) @ + ;
: (TRANSIENT) ( addr len -- addr' len ) 1024 MIN >R (NEXT-SBUF) SWAP OVER R@ CMOVE R> ;
\ A string's text; in a file, one whose line ends before its closing
\ char is reported.
: (PARSE-STRING) ( char "ccc<char>" -- addr len )
    (PARSE) 0= SOURCE-ID 0> AND IF (SRC-LINE) @ S" unfinished string" (WARNING) THEN ;
: S" ( "ccc<quote>" -- addr len )
    34 (PARSE-STRING) STATE @ IF (SLITERAL,) ELSE (TRANSIENT) THEN ; IMMEDIATE (STATE-SMART) (LATER)
: ." ( "ccc<quote>" -- )
    34 (PARSE-STRING) STATE @ IF (SLITERAL,) ['] TELL , ELSE TELL THEN ; IMMEDIATE (STATE-SMART) (LATER)

\ ---------------------------------------------------------------- boot
: (LIBRARY-SOURCE) ( -- )
    (PUSH-SOURCE) 0 0 (SOURCE!) -2 (SRC-ID) ! 0 (SRC-LINE) ! S" standard library" (NAME!)
    0 (SRC-BUFFER) ! (LIBRARY-LINES) (SRC-POSITION) ! ;
\ Interpret the current source to its end, then return to the one before.
: (RUN-SOURCE) ( -- ) BEGIN REFILL WHILE (INTERPRET) REPEAT (POP-SOURCE) ;
: (BOOT) ( -- ) (LIBRARY-SOURCE) (RUN-SOURCE) ;
\ The start line: the data stack moves to its guarded area, the console
\ becomes the bottom source, the hidden words come out, and the standard
\ QUIT reads the library first.
\ (CONSOLE-BOTTOM) is also how a start from the image (lib/99-start.fs) begins.
: (CONSOLE-BOTTOM) ( -- )
    (GUARDED-STACK) (CONSOLE-LENGTH) 0 (SOURCE!) 0 (SRC-ID) ! 0 (SRC-LINE) ! S" stdin" (NAME!) 0 (SRC-BUFFER) ! 4096 (SRC-BUFFER-SIZE) ! ;
: (STD-BOOT) ( -- )
    (CONSOLE-BOTTOM) (REVEAL-ALL) ['] (BOOT) (STARTUP) ! ['] (STD-RESCUE) (RESCUE) ! (STD-QUIT) ;
