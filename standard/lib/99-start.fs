\ Tarnwick standard library, its last lines: load the /f: files (or run
\ the script), then the console gets its ok prompts.
\ A file that cannot be opened is named with the reason, as without
\ --standard, and the loading stops there.
: (LOAD-ARGS) ( -- )
    ARGC 1 ?DO
        I ARGV 2DUP =/f: 0= IF 2DROP UNLOOP EXIT THEN 3 /STRING
        2DUP 6 (FILE-OP) >R 2DROP R> IF 2DROP UNLOOP EXIT THEN INCLUDED
    LOOP ;
\ With --script FILE: run it and end there, with status 1 after an error;
\ the script mode's own start word stays hidden, as it does there. The
\ script runs on an empty return stack: a program that takes more cells
\ than it has finds no console loop above its CATCH to return into.
VARIABLE (SCRIPT-SOURCES)
: (RUN-SCRIPT) ( -- )
    R0 @ RSP!  (SOURCE-SP) @ (SCRIPT-SOURCES) !
    0 ARGV ['] INCLUDED (CATCH-RAW) (SCRIPT-SOURCES) @ (LOST?)
    ?DUP IF (REPORT) 1 ELSE 0 THEN SYS_EXIT SYSCALL1 ;
\ With --native, : notes each definition and ; has it translated.
(MODES) 4 AND [IF] :NONAME (OPENED) ; (ON-OPEN) !  :NONAME (FINISHED) ; (ON-FINISH) ! [THEN]   \ 4 is native mode
-1 (PROMPTS) !
(MODES) 1 AND [IF] HIDE RUN-SCRIPT (RUN-SCRIPT) [THEN]   \ 1 is script mode (MODE_ bits: machine/modes.h)
(LOAD-ARGS)
