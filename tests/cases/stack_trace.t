PRINT-STACK-TRACE: one CATCH group per catch frame, newest first, and a
name for every return-stack cell that holds a word's CFA.

Saved data-stack pointers are run-time addresses, so the cases with real
catch frames capture the trace (capture.fs) and compare it with the text
expected for the pointers that the test itself knows: a cell made by
DSP@ 4- holds its own address, which is what CATCH saves when the xt is
pushed right above it.

--- defaults quiet.defaults

=== with no catch frame the trace is an empty line
--- stdin
PRINT-STACK-TRACE
: T PRINT-STACK-TRACE ; T
: U T ; U 1 .
--- stdout whole esc noeol
Loading quiet.fs\n\n\n\n1 END OF FILE
Enter to continue...

=== a cell that holds a CFA shows as its name, + and -8
--- stdin
: T ['] DROP >R PRINT-STACK-TRACE RDROP ;
T
: T2 ['] DUP >R ['] SWAP >R PRINT-STACK-TRACE RDROP RDROP ;
T2
HEX T DECIMAL
\ Hidden words are named too: (INLINE)'s third cell is the CFA of =NEXT.
: T3 [ ' (INLINE) 12 + @ ] LITERAL >R PRINT-STACK-TRACE RDROP ;
T3
--- stdout
DROP+-8 
SWAP+-8 DUP+-8 
DROP+-8 
=NEXT+-8 

=== a frame is recognised by the marker address, its saved pointer printed unsigned
--- stdin
: FAKE ( saved -- ) >R ['] EXCEPTION-MARKER 4+ >R PRINT-STACK-TRACE RDROP RDROP ;
1234 FAKE
-1 FAKE
HEX 255 FAKE DECIMAL
: FAKE2 ['] SWAP >R 77 FAKE RDROP ;
FAKE2
--- stdout
CATCH ( DSP=1234 ) 
CATCH ( DSP=4294967295 ) 
CATCH ( DSP=255 ) 
CATCH ( DSP=77 ) SWAP+-8 

=== inside CATCH the trace shows the frame with the pointer that CATCH saved
--- fixture capture.fs
--- args
/f:capture.fs
--- stdin
: T CAPTURE{ PRINT-STACK-TRACE }CAPTURE ;
DSP@ 4- ' T CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" U. ." ) " CR }CAPTURE SAME-AS-KEPT
1 2 3 DSP@ 4- ' T CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" U. ." ) " CR }CAPTURE SAME-AS-KEPT
HEX DSP@ 4- ' T CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" U. ." ) " CR }CAPTURE SAME-AS-KEPT DECIMAL
.S
--- stdout-head
Loading capture.fs
--- stdout noeol
0 SAME
0 SAME
0 SAME
( 1 2 3 ) 

=== nested frames print newest first, with the CFA cells between them
--- fixture capture.fs
--- args
/f:capture.fs
--- stdin
VARIABLE OUTER-SAVED  VARIABLE INNER-SAVED
: T CAPTURE{ PRINT-STACK-TRACE }CAPTURE ;
: MID ( outer -- ) OUTER-SAVED !  1 2 3 DSP@ 4- DUP INNER-SAVED ! ['] T CATCH 2DROP 2DROP DROP ;
DSP@ 4- ' MID CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" INNER-SAVED @ U. ." ) CATCH ( DSP=" OUTER-SAVED @ U. ." ) " CR }CAPTURE SAME-AS-KEPT
\ The two saved pointers differ by the four cells MID pushed, less the one it took.
INNER-SAVED @ OUTER-SAVED @ - . CR
: MID2 ( outer -- ) OUTER-SAVED !  ['] DUP >R 1 2 3 DSP@ 4- DUP INNER-SAVED ! ['] T CATCH 2DROP 2DROP DROP RDROP ;
DSP@ 4- ' MID2 CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" INNER-SAVED @ U. ." ) DUP+-8 CATCH ( DSP=" OUTER-SAVED @ U. ." ) " CR }CAPTURE SAME-AS-KEPT
\ After the inner CATCH has returned, only the outer frame is left.
: NOOP-T ;
: MID3 ( outer -- ) OUTER-SAVED ! ['] NOOP-T CATCH DROP T ;
DSP@ 4- ' MID3 CATCH .
KEEP CAPTURE{ ." CATCH ( DSP=" OUTER-SAVED @ U. ." ) " CR }CAPTURE SAME-AS-KEPT
--- stdout-head
Loading capture.fs
--- stdout
0 SAME
-12 
0 SAME
0 SAME

=== the saved pointer of a frame is printed as a number even when it equals a CFA
--- fixture capture.fs
--- args
/f:capture.fs
--- stdin
: FAKE ( saved -- ) >R ['] EXCEPTION-MARKER 4+ >R PRINT-STACK-TRACE RDROP RDROP ;
CAPTURE{ ' DROP FAKE }CAPTURE
KEEP CAPTURE{ ." CATCH ( DSP=" ' DROP U. ." ) " CR }CAPTURE SAME-AS-KEPT
--- stdout-head
Loading capture.fs
--- stdout
SAME

=== the deepest return-stack entry is never examined
--- stdin
\ Typed at the console, a cell moved with >R is the deepest entry; QUIT
\ empties the return stack again after each line.
' DROP >R PRINT-STACK-TRACE 7 . QUIT
' EXCEPTION-MARKER 4+ >R PRINT-STACK-TRACE 8 . QUIT
1234 >R ' EXCEPTION-MARKER 4+ >R PRINT-STACK-TRACE 9 . QUIT
' SWAP >R ' DUP >R PRINT-STACK-TRACE QUIT
--- stdout whole esc noeol
Loading quiet.fs\n\n7 \n8 CATCH ( DSP=1234 ) \n9 DUP+-8 \nEND OF FILE
Enter to continue...
