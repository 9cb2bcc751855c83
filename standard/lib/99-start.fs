\ Tarnwick standard library, its last lines: load the /f: files (or run
\ the script), then the console gets its ok prompts.
\ The arguments after the switches, in order, as gforth takes them: a
\ file name is included, -e STRING (or --evaluate STRING) evaluates
\ STRING, /f:FILE includes FILE. The first that fails stops the loading
\ and the console comes next: a file that cannot be opened is named with
\ the reason, as without --standard, and the run then ends with status 1;
\ an error is reported as the console reports it, an error in an -e
\ string as "command line:N:", N the argument's number.
VARIABLE (ARG#)  1 (ARG#) !   \ the next argument the loading takes
\ The next argument, taken away from the loading for the program's use.
: NEXT-ARG ( -- addr u ) \ 0 0 after the last
    (ARG#) @ ARGC < IF (ARG#) @ ARGV 1 (ARG#) +! ELSE 0 0 THEN ;
: (INCLUDE-ARG) ( addr u -- )
    2DUP 6 (FILE-OP) >R 2DROP R> IF 2DROP -1 THROW THEN INCLUDED ;
: (EVALUATE-ARG?) ( addr u -- flag )
    2DUP S" -e" COMPARE 0= -ROT S" --evaluate" COMPARE 0= OR ;
: (ARGUMENT) ( addr u -- )
    2DUP =/f: IF 3 /STRING (INCLUDE-ARG) EXIT THEN
    2DUP (EVALUATE-ARG?) IF 2DROP NEXT-ARG EVALUATE EXIT THEN
    (INCLUDE-ARG) ;
: (LOAD-ARGS) ( -- )
    S" command line" (NAME!)
    BEGIN NEXT-ARG ?DUP WHILE (ARG#) @ 1- (SRC-LINE) ! (ARGUMENT) REPEAT DROP ;
\ With --script FILE: run it and end there, with status 1 after an error;
\ the script mode's own start word stays hidden, as it does there. The
\ script runs on an empty return stack: a program that takes more cells
\ than it has finds no console loop above its CATCH to return into.
VARIABLE (SCRIPT-SOURCES)
: (RUN-SCRIPT) ( -- )
    R0 @ RSP!  (SOURCE-SP) @ (SCRIPT-SOURCES) !
    0 ARGV ['] INCLUDED (CATCH-RAW) (SCRIPT-SOURCES) @ (LOST?)
    ?DUP IF (REPORT) 1 ELSE 0 THEN SYS_EXIT SYSCALL1 ;
\ The image point: what the lines up to here built is the same in every
\ run of these modes, and the build keeps it as the start-up image
\ (standard/image.cpp). A start from the image runs (IMAGE-BOOT): the
\ console becomes the bottom source as the boot source's start line makes
\ it, the heap's buffers are new, and the library's lines after the image
\ point are read, as in a start that reads them all.
VARIABLE (IMAGE-REST)        \ the library's line after the image point
VARIABLE (IMAGE-REST-LINE)   \ and the number of the one before it
: (IMAGE-LIBRARY) ( -- )
    (LIBRARY-SOURCE) (IMAGE-REST) @ (SRC-POSITION) ! (IMAGE-REST-LINE) @ (SRC-LINE) ! (RUN-SOURCE) ;
: (IMAGE-BOOT) ( -- )
    (SOURCE-STACK) (SOURCE-SP) !  (CONSOLE-BOTTOM) (NEW-SBUF) (FSP0) (FSP) !
    ['] (IMAGE-LIBRARY) (STARTUP) ! (STD-QUIT) ;
\ Every run passes it, so that a start from the image and one that reads
\ the library build the same: the notes move into the data space, and the
\ image holds no heap address ((SBUF) is 0 in it while it is written).
: (IMAGE-POINT) ( -- )
    (NOTES-TO-DATA)  (SRC-POSITION) @ (IMAGE-REST) ! (SRC-LINE) @ (IMAGE-REST-LINE) !
    (SBUF) @ 0 (SBUF) !  ['] (IMAGE-BOOT) 12 (FILE-OP) 2DROP  (SBUF) ! ;   \ 12: written when the build makes one
(IMAGE-POINT)
0 (FOP)   \ the x87 unit's mode (08-float.fs), which a start from the image has not set
\ With --native, : notes each definition and ; has it translated.
(MODES) 4 AND [IF] :NONAME (OPENED) ; (ON-OPEN) !  :NONAME (FINISHED) ; (ON-FINISH) ! [THEN]   \ 4 is native mode
-1 (PROMPTS) !
WARNINGS ON   \ the program's redefinitions, open definitions, comments and strings
(MODES) 1 AND [IF] HIDE RUN-SCRIPT (RUN-SCRIPT) [THEN]   \ 1 is script mode (MODE_ bits: machine/modes.h)
(LOAD-ARGS)
