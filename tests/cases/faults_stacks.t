Fault recovery, part two: the two stacks running off their ends. A data
stack that overflows is -3: CATCH gets back the cells below its frame,
uncaught the stack is emptied. A word run by the interpreter that takes
more cells than the stack held is -4 at the next step, which also empties
the stack and mends the argument block at S0; a runaway return stack is
-5, whatever depth the catch frame lies at; taking a cell from an empty
return stack is -6.

--- defaults quiet.defaults

=== a runaway push loop is -3, caught with the cells below the frame kept
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: FLOOD ( -- ) BEGIN 1 AGAIN ;
: FLOOD2 ( -- ) BEGIN 1 2 3 DUP AGAIN ;
T{ ' FLOOD CATCH -> -3 }T
T{ ' FLOOD2 CATCH -> -3 }T
T{ 1 2 ' FLOOD CATCH -> 1 2 -3 }T
: FLOOD-IN-A-WORD ( -- ) 7 8 ['] FLOOD CATCH ;
T{ 5 FLOOD-IN-A-WORD -> 5 7 8 -3 }T
T{ 5 3 + -> 8 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
5 tests, 0 failed

=== an uncaught data-stack overflow leaves an empty stack and an intact session
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: FLOOD ( -- ) BEGIN 1 AGAIN ;
SNAP 1 2 FLOOD .S DEPTH . SAME
ARGC . 1 ARGV TELL CR
FLOOD FLOOD 1 2 + .
--- stdout noeol
UNCAUGHT THROW -3 
( ) 0 -1 -1 -1 2 /f:quiet.fs
UNCAUGHT THROW -3 
UNCAUGHT THROW -3 
3 

=== a word that empties more than the stack is -4 at the next step, the stack emptied
# Each word is checked: three DROPs on an empty stack are three reports.
--- stdin
DROP 5 ARGC . DROPALL
DROP DEPTH .
2DROP DEPTH .
DROP DROP DROP DEPTH .
1 2 DROP DROP DROP 3 .S
--- stdout noeol
UNCAUGHT THROW -4 
2 UNCAUGHT THROW -4 
0 UNCAUGHT THROW -4 
0 UNCAUGHT THROW -4 
UNCAUGHT THROW -4 
UNCAUGHT THROW -4 
0 UNCAUGHT THROW -4 
( 3 ) 

=== a caught word that takes the last cell and pushes back over argc is -4 too
# CATCH's 0 lands on argc's cell and leaves the stack pointer at S0.
--- stdin
' DROP CATCH ARGC .
' 2DROP CATCH ARGC .
1 ' 2DROP CATCH ARGC . DEPTH .
--- stdout noeol
UNCAUGHT THROW -4 
2 UNCAUGHT THROW -4 
2 UNCAUGHT THROW -4 
2 0 

=== the argument block at S0 is mended after an underflowing word wrote over it
# SMASH ends one cell above S0, having stored zeros over the cells at S0+4
# and S0+8; SMASH2 ends there too, with 99 in the argument count's cell.
--- args
/f:quiet.fs
second
--- stdin
: SMASH ( -- ) DROP DROP DROP 0 0 ;
: SMASH2 ( -- ) 2DROP 99 ;
SMASH ARGC . 1 ARGV TELL SPACE 2 ARGV TELL CR
SMASH2 ARGC . 2 ARGV TELL CR
S0 @ @ . DEPTH .
--- stdout noeol
UNCAUGHT THROW -4 
3 /f:quiet.fs second
UNCAUGHT THROW -4 
3 second
3 0 

=== a stack underflow in a loaded file is reported there and the file goes on
--- file under.fs
: TEST-MODE ;
DROP 1 .
2 .
--- args
/f:under.fs
--- stdin
3 .
--- stdout-head
Loading under.fs
--- stdout noeol
UNCAUGHT THROW -4 
1 2 3 

=== runaway recursion is -5, caught with the data stack kept
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: RUNAWAY ( -- ) RECURSE ;
: RUNAWAY-PUSHING ( -- ) 1 RECURSE ;
: RUNAWAY-MUTUAL ( -- ) RUNAWAY-PUSHING ;
T{ ' RUNAWAY CATCH -> -5 }T
T{ 1 2 ' RUNAWAY CATCH -> 1 2 -5 }T
T{ 1 2 ' RUNAWAY-PUSHING CATCH -> 1 2 -5 }T
T{ 1 2 ' RUNAWAY-MUTUAL CATCH -> 1 2 -5 }T
T{ RSP@ R0 @ - -> 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
5 tests, 0 failed

=== a return-stack overflow goes to a CATCH that lies deep in the return stack
# A thousand nested calls sit below the catch frame; the frame is found
# and the return stack works normally afterwards.
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: RUNAWAY ( -- ) RECURSE ;
: NESTED-CATCH ( n -- code ) ?DUP IF 1- RECURSE ELSE ['] RUNAWAY CATCH THEN ;
: COUNT-DOWN ( n -- n ) DUP IF 1- RECURSE 1+ THEN ;
T{ 1000 NESTED-CATCH -> -5 }T
T{ 500 NESTED-CATCH -> -5 }T
T{ 1500 COUNT-DOWN -> 1500 }T
T{ 9 ' RUNAWAY CATCH 1500 COUNT-DOWN -> 9 -5 1500 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
4 tests, 0 failed

=== a return-stack overflow goes to a catch frame however close to the bottom
# PROBE runs NESTED-CATCH at every depth up to where the nesting alone
# overflows. MARK-AND-RUN notes that the frame was made; a -5 that then
# reaches PROBE's own CATCH instead is a missed frame.
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: RUNAWAY ( -- ) RECURSE ;
VARIABLE REACHED  VARIABLE MISSED
: MARK-AND-RUN ( -- ) TRUE REACHED ! RUNAWAY ;
: NESTED-CATCH ( n -- code ) ?DUP IF 1- RECURSE ELSE ['] MARK-AND-RUN CATCH THEN ;
: PROBE ( n -- )
    FALSE REACHED !  ['] NESTED-CATCH CATCH IF
        DROP REACHED @ IF 1 MISSED +! THEN
    ELSE -5 = NOT IF 1 MISSED +! THEN THEN ;
: SWEEP ( -- misses ) 0 MISSED ! 2100 1900 DO I PROBE LOOP MISSED @ ;
T{ SWEEP -> 0 }T
T{ 2040 NESTED-CATCH -> -5 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
2 tests, 0 failed

=== an uncaught return-stack overflow keeps the session, its data stack and LEAVE
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: RUNAWAY ( -- ) RECURSE ;
SNAP 11 22 RUNAWAY .S SAME
DROPALL : TEN ( -- n ) 0 10 0 DO 1+ DUP 5 = IF LEAVE THEN LOOP ; TEN .
RUNAWAY 1 2 + .
--- stdout noeol
UNCAUGHT THROW -5 
( 11 22 ) -1 -1 -1 5 UNCAUGHT THROW -5 
3 

=== taking from the empty return stack at the console is -6
--- stdin
R> 1 .
EXIT 2 .
I 3 .
J 4 .
RDROP R> 5 .
6 .
--- stdout noeol
UNCAUGHT THROW -6 
1 UNCAUGHT THROW -6 
2 UNCAUGHT THROW -6 
3 UNCAUGHT THROW -6 
4 UNCAUGHT THROW -6 
5 6 

=== a return-stack underflow keeps the session as it was
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: TW ( -- n ) 7 ;
SNAP 11 22 R> .S SAME TW .
: LOOP-FIVE ( -- ) 5 0 DO I . LOOP ; LOOP-FIVE
--- stdout noeol
UNCAUGHT THROW -6 
( 11 22 ) -1 -1 -1 7 0 1 2 3 4 
