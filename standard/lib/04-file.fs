\ Tarnwick standard library, part 4: the FILE and FILE EXT words.
\ A fileid is the host's file descriptor; an ior is 0 for success. The
\ prelude's OPEN-FILE, CREATE-FILE, READ-FILE, CLOSE-FILE, R/O and R/W
\ already have the standard meaning.

: W/O ( -- fam ) O_WRONLY ;
: BIN ( fam -- fam ) ;
\ The host operations of file_operations.cpp, on the cells below op: op is
\ one of the numbers its table (standard/file_operations.h) lists.
: (FILE-OP) ( args op -- args result ) DSP@ 4 + (HOST-FILE-OP) SYSCALL2 ;
: WRITE-FILE ( addr u fileid -- ior ) OVER >R >R SWAP R> SYS_WRITE SYSCALL3 R> <> ;
CREATE (NEWLINE) 10 C, ALIGN
: WRITE-LINE ( addr u fileid -- ior )
    DUP >R WRITE-FILE ?DUP IF RDROP EXIT THEN (NEWLINE) 1 R> WRITE-FILE ;
: READ-LINE ( addr u fileid -- u2 flag ior )
    >R SWAP R> (HOST-READ-LINE) SYSCALL3
    DUP 0< 0= IF TRUE 0 EXIT THEN -1 = IF 0 FALSE 0 ELSE 0 FALSE -37 THEN ;
: FILE-POSITION ( fileid -- ud ior )
    >R SEEK_CUR 0 R> SYS_LSEEK SYSCALL3 DUP 0< IF DROP 0 0 -37 ELSE 0 0 THEN ;
: REPOSITION-FILE ( ud fileid -- ior ) >R DROP SEEK_SET SWAP R> SYS_LSEEK SYSCALL3 0< ;
: FILE-SIZE ( fileid -- ud ior ) 3 (FILE-OP) NIP DUP 0< IF DROP 0 0 -37 ELSE 0 0 THEN ;
: RESIZE-FILE ( ud fileid -- ior ) 2 (FILE-OP) >R DROP 2DROP R> ;
: DELETE-FILE ( addr u -- ior ) 0 (FILE-OP) NIP NIP ;
: RENAME-FILE ( addr1 u1 addr2 u2 -- ior ) 1 (FILE-OP) >R 2DROP 2DROP R> ;
: FILE-STATUS ( addr u -- x ior ) 4 (FILE-OP) NIP NIP 0 SWAP ;
: FLUSH-FILE ( fileid -- ior ) DROP 0 ;

\ ---------------------------------------------------------- including
: (LINE-MAX) ( -- u ) 4096 ;
\ A first line that starts with #! names the program that runs the file
\ (#!/usr/bin/env -S tarnwick ...): it is skipped, with or without a
\ blank after the #!. (SRC-POSITION) is where the line starts in the file.
: (SKIP-SHEBANG) ( -- )
    (SRC-POSITION) @ 0= SOURCE 2 MIN S" #!" COMPARE 0= AND IF (SKIP-LINE) THEN ;
\ A definition the file began and left open is reported at its end, with
\ the line where it began; it stays open, as the standard allows.
: (FILE-END) ( -- )
    STATE @ 0= (DEF-SOURCE) @ (SOURCE-SP) @ <> OR IF EXIT THEN
    0 (DEF-SOURCE) !  (DEF-LINE) @ (WARN) 0= IF EXIT THEN
    S" unfinished definition" (ETYPE)
    (DEF-HEADER) @ ?DUP IF S"  of " (ETYPE) (FLAGS) DUP C@ F_LENMASK AND SWAP 1+ SWAP (ETYPE) THEN (ECR) ;
\ Make fileid the input source, named addr u, and interpret it to its end.
: (INCLUDE-NAMED) ( i*x fileid addr u -- j*x )
    (LINE-MAX) 2 + SYS_MALLOC SYSCALL1 ?DUP 0= IF -59 THROW THEN
    >R >R >R >R (PUSH-SOURCE)
    R> (SRC-ID) ! R> R> (NAME!) R> (SRC-BUFFER) ! (LINE-MAX) (SRC-BUFFER-SIZE) !
    0 (SRC-LINE) ! 0 0 (SOURCE!) REFILL IF (SKIP-SHEBANG) (INTERPRET) THEN
    BEGIN REFILL WHILE (INTERPRET) REPEAT (FILE-END) (POP-SOURCE) ;
: INCLUDE-FILE ( i*x fileid -- j*x ) S" (include-file)" (INCLUDE-NAMED) ;

\ Every file INCLUDED, for REQUIRED: a list of nodes (link, length, name).
VARIABLE (INCLUDED-LIST)  0 (INCLUDED-LIST) !
: (INCLUDED-LENGTH) ( node -- addr ) CELL+ ;
: (INCLUDED-NAME) ( node -- addr ) 2 CELLS + ;   \ 0 (INCLUDED-NAME) is the size before the name
: (REMEMBER) ( addr u -- addr' u )
    DUP 0 (INCLUDED-NAME) + SYS_MALLOC SYSCALL1 ?DUP 0= IF -59 THROW THEN
    (INCLUDED-LIST) @ OVER ! DUP (INCLUDED-LIST) !
    2DUP (INCLUDED-LENGTH) ! (INCLUDED-NAME) SWAP >R SWAP OVER R@ CMOVE R> ;
\ ./lib/a.fs and lib/a.fs are the same file.
: (PLAIN-NAME) ( addr u -- addr' u' )
    BEGIN DUP 2 > WHILE OVER 2 S" ./" COMPARE 0= WHILE 2 /STRING REPEAT THEN ;
: (INCLUDED?) ( addr u -- flag )
    (PLAIN-NAME) (INCLUDED-LIST) @ BEGIN ?DUP WHILE
        >R 2DUP R@ (INCLUDED-NAME) R@ (INCLUDED-LENGTH) @ (PLAIN-NAME) COMPARE 0= IF 2DROP RDROP TRUE EXIT THEN R> @
    REPEAT 2DROP FALSE ;

\ A name that starts with ./ or ../ is taken from the directory of the
\ file being read, as gforth does. Another relative name is taken from the
\ current directory, or, when no such file is there, from the directory
\ of the file being read.
CREATE (PATH) 1024 ALLOT
: (DIRECTORY) ( -- addr u ) \ of the file being read, up to its last /
    (SRC-NAME) @ (SRC-NAME-LENGTH) @ BEGIN DUP WHILE 2DUP + 1- C@ [CHAR] / <> WHILE 1- REPEAT THEN ;
: (RELATIVE?) ( addr u -- flag )
    DUP 2 < IF 2DROP FALSE EXIT THEN
    2DUP S" ./" 2SWAP DROP 2 COMPARE 0= >R S" ../" 2SWAP DROP 3 COMPARE 0= R> OR ;
\ dir/./name reads better as dir/name in error reports.
: (SKIP-DOT-SLASH) ( addr u -- addr' u' ) OVER 2 S" ./" COMPARE 0= IF 2 /STRING THEN ;
\ The directory, then the name, in (PATH); the name alone if that is too long.
: (JOIN) ( addr u dir dirlen -- addr' u' )
    DUP 3 PICK + 1024 > IF 2DROP EXIT THEN
    >R (PATH) R@ CMOVE TUCK (PATH) R@ + SWAP CMOVE R> + (PATH) SWAP ;
: (EXISTS?) ( addr u -- flag ) 4 (FILE-OP) >R 2DROP R> 0= ;
: (RESOLVE) ( addr u -- addr' u' )
    DUP 0= IF EXIT THEN
    OVER C@ [CHAR] / = IF EXIT THEN
    (DIRECTORY) DUP 0= IF 2DROP EXIT THEN             ( addr u dir dirlen )
    2OVER (RELATIVE?) IF 2SWAP (SKIP-DOT-SLASH) 2SWAP (JOIN) EXIT THEN
    2OVER (EXISTS?) IF 2DROP EXIT THEN
    2OVER 2SWAP (JOIN) 2DUP (EXISTS?) IF 2SWAP 2DROP ELSE 2DROP THEN ;
: INCLUDED ( i*x addr u -- j*x )
    (RESOLVE) 2DUP R/O OPEN-FILE IF DROP (ERR-NAME!) -38 THROW THEN
    >R (REMEMBER) R> -ROT (INCLUDE-NAMED) ;
: REQUIRED ( i*x addr u -- j*x ) (RESOLVE) 2DUP (INCLUDED?) IF 2DROP ELSE INCLUDED THEN ;
: INCLUDE ( i*x "name" -- j*x ) PARSE-NAME INCLUDED ;
: REQUIRE ( i*x "name" -- j*x ) PARSE-NAME REQUIRED ;
