CATCH, THROW and ABORT: caught exceptions at every stack depth, nested
catch frames, and the report and restart of an exception nobody catches.

--- defaults tester.defaults

=== the catch frame and EXCEPTION-MARKER
--- stdin
\ EXCEPTION-MARKER's body: RDROP, LIT 0, EXIT.
T{ ' EXCEPTION-MARKER @ DOCOL = -> -1 }T
T{ ' EXCEPTION-MARKER 4+ @ ' RDROP = -> -1 }T
T{ ' EXCEPTION-MARKER 8 + @ ' LIT = ' EXCEPTION-MARKER 12 + @ -> -1 0 }T
T{ ' EXCEPTION-MARKER 16 + @ ' EXIT = -> -1 }T
\ Seen from the caught colon word: its return address, then the marker
\ address, then the saved pointer: the address of the cell below the xt.
: FRAME ( -- flag saved ) RSP@ 4+ @ ['] EXCEPTION-MARKER 4+ = RSP@ 8 + @ ;
T{ DSP@ 4- ' FRAME CATCH DROP -ROT = -> -1 -1 }T
T{ 1 2 DSP@ 4- ' FRAME CATCH DROP -ROT = -> 1 2 -1 -1 }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== CATCH of a word that returns normally leaves its results and 0
--- stdin
: FIVE 5 ;  : T42 1 2 3 42 THROW ;
T{ 7 ' FIVE CATCH -> 7 5 0 }T
: NOTHING ;
T{ 1 2 ' NOTHING CATCH -> 1 2 0 }T
: EAT2 2DROP ;
T{ 1 2 3 ' EAT2 CATCH -> 1 0 }T
T{ 3 4 ' + CATCH -> 7 0 }T
T{ 5 ' DROP CATCH -> 0 }T
T{ ' FIVE ' EXECUTE CATCH -> 5 0 }T
T{ ' T42 ' EXECUTE CATCH NIP -> 42 }T
T{ 0 ' THROW CATCH -> 0 }T
T{ 9 0 ' THROW CATCH -> 9 0 }T
: MANY 100 0 DO I LOOP ;
: TRY-MANY ['] MANY CATCH >R 99 0 DO + LOOP R> ;
T{ TRY-MANY -> 4950 0 }T
: RS RSP@ ['] FIVE CATCH 2DROP RSP@ = ;
T{ RS -> -1 }T
T-SUMMARY
--- stdout
11 tests, 0 failed

=== THROW from a deeper stack restores the depth that CATCH saw
--- stdin
: T42 1 2 3 42 THROW ;
T{ 9 8 ' T42 CATCH -> 9 8 42 }T
T{ ' T42 CATCH -> 42 }T
: DEEP 300 0 DO I LOOP 43 THROW ;
T{ 1 2 ' DEEP CATCH -> 1 2 43 }T
: RDEEP ( n -- ) DUP 0= IF 44 THROW THEN DUP 1- RECURSE ;
T{ 5 6 50 ' RDEEP CATCH NIP -> 5 6 44 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== THROW from a shallower stack gives the depth that CATCH saw, n on top
--- stdin
\ The cells the caught word removed come back with undefined contents;
\ only their number is fixed, so NIP takes them away.
: DROP2 2DROP 42 THROW ;
T{ 1 2 3 ' DROP2 CATCH NIP NIP -> 1 42 }T
: DROP3 DROP DROP DROP 42 THROW ;
T{ 1 2 3 ' DROP3 CATCH NIP NIP NIP -> 42 }T
T{ 7 1 2 3 ' DROP3 CATCH NIP NIP NIP -> 7 42 }T
\ THROW takes its own code off a stack that CATCH saw.
T{ 5 ' THROW CATCH NIP -> 5 }T
T{ 1 2 -9 ' THROW CATCH NIP -> 1 2 -9 }T
\ One cell fewer, the same depth, one cell more.
: LESS1 DROP 42 THROW ;  : SAME0 DROP 0 42 THROW ;  : MORE1 0 42 THROW ;
T{ 1 2 3 ' LESS1 CATCH NIP -> 1 2 42 }T
T{ 1 2 3 ' SAME0 CATCH NIP -> 1 2 42 }T
T{ 1 2 3 ' MORE1 CATCH -> 1 2 3 42 }T
T{ ' MORE1 CATCH -> 42 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== THROW unwinds the return stack: nested calls, moved cells and loop parameters
--- stdin
: RR 1 >R 2 >R 3 >R 9 THROW ;
: RS RSP@ ['] RR CATCH DROP RSP@ = ;
T{ RS -> -1 }T
: INNER 8 THROW ;  : MIDDLE 1 INNER 2 ;  : OUTER MIDDLE 3 ;
T{ ' OUTER CATCH -> 8 }T
T{ 6 ' OUTER CATCH -> 6 8 }T
: RS2 RSP@ ['] OUTER CATCH DROP RSP@ = ;
T{ RS2 -> -1 }T
: LOOPER 10 0 DO I 5 = IF I THROW THEN LOOP ;
T{ ' LOOPER CATCH -> 5 }T
: NESTED 3 0 DO 3 0 DO I J + 3 = IF J 10 * I + THROW THEN LOOP LOOP ;
T{ ' NESTED CATCH -> 12 }T
\ CATCH inside a loop: the loop goes on with its own parameters.
: LC 0 4 1 DO I ['] THROW CATCH NIP + LOOP ;
T{ LC -> 6 }T
: LC2 3 0 DO ['] ABORT CATCH DROP I LOOP ;
T{ LC2 -> 0 1 2 }T
: RS3 RSP@ 5 0 DO ['] OUTER CATCH DROP LOOP RSP@ = ;
T{ RS3 -> -1 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== nested catch frames: THROW goes to the newest one
--- stdin
: INNER 1 2 7 THROW ;
: MID 10 ['] INNER CATCH 20 ;
T{ ' MID CATCH -> 10 7 20 0 }T
: RETHROW ['] INNER CATCH 100 + THROW ;
T{ 5 ' RETHROW CATCH -> 5 107 }T
: NOOP ;
: AFTER ['] NOOP CATCH DROP 77 THROW ;
T{ 4 ' AFTER CATCH -> 4 77 }T
: L3 33 THROW ;
: L2 ['] L3 CATCH 1+ THROW ;
: L1 ['] L2 CATCH 1+ THROW ;
T{ ' L1 CATCH -> 35 }T
: KEEP0 ['] NOOP CATCH ['] NOOP CATCH ;
T{ ' KEEP0 CATCH -> 0 0 0 }T
\ After the inner frame has taken a THROW, the outer one is still there.
: TWICE ['] L3 CATCH DROP 66 THROW ;
T{ ' TWICE CATCH -> 66 }T
: DEEPER 1 2 3 ['] L3 CATCH 4 5 6 55 THROW ;
T{ 9 ' DEEPER CATCH -> 9 55 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== ABORT and other codes under CATCH print nothing
--- stdin
T{ ' ABORT CATCH -> -1 }T
: AB 1 2 ABORT 3 ;
T{ 5 ' AB CATCH -> 5 -1 }T
T{ -1 ' THROW CATCH NIP -> -1 }T
T{ :NONAME -2147483648 THROW ; CATCH -> -2147483648 }T
T{ :NONAME 2147483647 THROW ; CATCH -> 2147483647 }T
T{ :NONAME -2 THROW ; CATCH -> -2 }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== a cell equal to the marker address pushed with >R is taken for a catch frame
--- stdin
\ The fake frame's saved pointer is the address of the cell holding 2,
\ so THROW leaves 1 2 5 and returns to FAKE's caller.
: FAKE DSP@ >R ['] EXCEPTION-MARKER 4+ >R 5 THROW 99 ;
: USER 1 2 FAKE 3 ;
T{ USER -> 1 2 5 3 }T
T-SUMMARY
--- stdout
1 tests, 0 failed

=== an uncaught THROW prints its code, keeps the stack below it and reads on
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
11 22 33 THROW 44 .S
CR 0 THROW .S
CR DROPALL -2 THROW 1 . -2147483648 THROW 2 .
CR 255 HEX THROW BASE @ DECIMAL .
-255 HEX THROW DECIMAL 3 .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW 33 
( 11 22 44 ) 
( 11 22 44 ) 
UNCAUGHT THROW -2 
1 UNCAUGHT THROW -2147483648 
2 
UNCAUGHT THROW FF 
16 UNCAUGHT THROW -FF 
3 

=== ABORT and THROW of -1 with no CATCH print ABORTED
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 2 ABORT 3 .S
-1 THROW 4 .
: AB 5 ABORT 6 ; AB 7 .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
ABORTED
( 1 2 3 ) ABORTED
4 ABORTED
( 1 2 3 5 7 ) 

=== an uncaught THROW inside called words empties the return stack and goes on with the line
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: A 1 2 33 THROW 3 ;  : B A 4 ;  : C 5 >R B 6 ;
9 C 7 .S RSP@ R0 @ = .
CR DROPALL
: LP 5 0 DO I 2 = IF 99 THROW THEN I . LOOP ;
LP RSP@ R0 @ = . LP 8 .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW 33 
( 9 1 2 7 ) -1 
0 1 UNCAUGHT THROW 99 
-1 0 1 UNCAUGHT THROW 99 
8 

=== a THROW during compilation leaves the system compiling the open definition
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: BOOM 5 THROW ; IMMEDIATE
: .STATE STATE @ . ; IMMEDIATE
: C1 1 BOOM 2 ;
C1 .S CR
: C2 10 BOOM
.STATE 20 ;
.STATE C2 .S CR
: C3 30 [ ABORT ] 40 ;
C3 .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW 5 
( 1 2 ) 
UNCAUGHT THROW 5 
1 0 ( 1 2 10 20 ) 
ABORTED
( 1 2 10 20 30 40 ) 

=== an uncaught THROW leaves BASE and the pending LEAVE stack alone
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
\ A LEAVE outside any loop leaves a pending location; only QUIT clears it.
: STRAY LEAVE ;
LEAVE-SP @ LEAVE-SP - .
ABORT LEAVE-SP @ LEAVE-SP - .
7 THROW LEAVE-SP @ LEAVE-SP - .
HEX 10 THROW BASE @ DECIMAL . CR
QUIT LEAVE-SP @ LEAVE-SP - .
--- stdout-head
Loading quiet.fs
--- stdout noeol
4 ABORTED
4 UNCAUGHT THROW 7 
4 UNCAUGHT THROW 10 
16 
0 

=== a marker address in the deepest return-stack entry is not a catch frame
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
' EXCEPTION-MARKER 4+ >R 5 THROW 6 . RSP@ R0 @ = .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW 5 
6 -1 

=== QUIT inside a caught word abandons the catch frame and reads on with the line
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: Q 7 QUIT 8 ;
1 ' Q CATCH 5 . 2 THROW .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
5 UNCAUGHT THROW 2 
( 1 7 ) 
