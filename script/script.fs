\ Script mode: the script runs under a CATCH of its own, so a THROW that
\ the script does not catch ends it with a report of its line and status
\ 1. The loop is QUIT's, one return-stack level deeper; the end of the
\ script ends the run where the console would take over.

: (SCRIPT) ( -- ) BEGIN INTERPRET AGAIN ;
: (RUN) ( -- ) ['] (SCRIPT) CATCH SCRIPT-ERROR ;

\ No /f: scan follows the script's end: FILEARG is past every argument.
: RUN-SCRIPT ( -- ) ARGC FILEARG !  SCRIPT-FD KEYFD !  (RUN) ;

\ QUIT in a script empties the return stack as the console's does, and
\ goes on with the script under a new CATCH.
: QUIT ( -- ) LEAVE-SP LEAVE-SP !  R0 @ RSP!  (RUN) ;

\ LOAD-FILE in a script nests: the file is read after the rest of the
\ line that loads it, and then the loading file goes on with its next
\ line. Errors in it name the file and its line.
: LOAD-FILE ( addr len -- 0 | -1 )
    2DUP R/O OPEN-FILE IF DROP 2DROP -1 ELSE (LOAD-NESTED) 0 THEN ;

\ The dictionary the script sees is the console's, but for QUIT: the
\ banner word and these helpers are hidden.
HIDE WELCOME
HIDE (SCRIPT)
HIDE (RUN)
HIDE SCRIPT-FD
HIDE SCRIPT-ERROR
HIDE (LOAD-NESTED)
