Counted loops: DO ?DO LOOP +LOOP LEAVE with I and J, the pending LEAVE
stack LEAVE-SP, and QUIT, which empties it.

--- defaults quiet.defaults

=== DO LOOP counts from the index up to the limit less one
--- stdin
: T 10 0 DO I . LOOP ; T CR
: T2 ( limit index -- ) DO I . LOOP ; 3 -3 T2 CR 1 0 T2 CR
: T3 RSP@ 10 0 DO LOOP RSP@ = ; T3 . CR
: T4 0 5 0 DO 1+ LOOP ; T4 . .S
--- stdout noeol
0 1 2 3 4 5 6 7 8 9 
-3 -2 -1 0 1 2 
0 
-1 
5 ( ) 

=== the index wraps: only equality with the limit ends a LOOP
--- stdin
: T2 ( limit index -- ) DO I . LOOP ;
-2147483647 2147483646 T2 CR
1 -2 T2 CR
-2147483648 2147483645 T2 CR
\ Index 2147483647, limit 0: LOOP goes on to -2147483648, 1 +LOOP ends.
: T3 0 2147483647 DO I . I -2147483646 = IF LEAVE THEN LOOP ; T3 CR
: T4 0 2147483647 DO I . 1 +LOOP ; T4
--- stdout noeol
2147483646 2147483647 -2147483648 
-2 -1 0 
2147483645 2147483646 2147483647 
2147483647 -2147483648 -2147483647 -2147483646 
2147483647 

=== +LOOP ends when the step carries the index across limit-1 and limit
--- stdin
: STEP ( limit index step -- ) ROT DO I . DUP +LOOP DROP ;
10 0 3 STEP CR
10 0 5 STEP CR
10 0 2 STEP CR
0 10 -1 STEP CR
0 10 -3 STEP CR
0 10 -5 STEP CR
-10 -20 5 STEP CR
0 0 1073741824 STEP CR
0 0 2147483647 STEP CR
0 0 -2147483648 STEP CR
5 0 100 STEP CR
5 10 -100 STEP CR
.S
--- stdout noeol
0 3 6 9 
0 5 
0 2 4 6 8 
10 9 8 7 6 5 4 3 2 1 0 
10 7 4 1 
10 5 0 
-20 -15 
0 1073741824 
0 2147483647 
0 
0 
10 
( ) 

=== a step of 0 never ends a +LOOP; the index stays where it is
--- stdin
: T 0 10 2 DO I . 1+ DUP 3 = IF LEAVE THEN 0 +LOOP ; T .
--- stdout noeol
2 2 2 3 

=== ?DO skips the loop when limit and index are equal
--- stdin
: T ?DO I . LOOP ;
7 5 5 T .S CR
5 0 T .S CR
DROP -3 -3 T 0 -1 T CR
: D 0 3 ?DO I . -1 +LOOP ; D CR
: D2 ?DO I . -1 +LOOP ; 3 3 D2 .S CR
: R RSP@ 4 4 ?DO LOOP RSP@ = RSP@ 4 2 ?DO LOOP RSP@ = ; R . .
--- stdout noeol
( 7 ) 
0 1 2 3 4 ( 7 ) 
-1 
3 2 1 0 
( ) 
-1 -1 

=== LEAVE exits the loop at once, from inside IF or BEGIN
--- stdin
: T 10 0 DO I DUP . 3 = IF LEAVE THEN LOOP 99 . ; T CR
: T2 10 0 DO LEAVE I . LOOP 98 . ; T2 CR
: T3 10 0 DO I . BEGIN I 2 = IF LEAVE THEN TRUE UNTIL LOOP 97 . ; T3 CR
: T4 20 0 DO I . I 9 > IF LEAVE THEN 4 +LOOP 96 . ; T4 CR
: T5 ?DO I . I 1 = IF LEAVE THEN LOOP 95 . ; 5 5 T5 5 0 T5 CR
: T6 10 0 DO I 1 = IF LEAVE THEN I 2 = IF LEAVE THEN I . LOOP 94 . ; T6 CR
: T7 RSP@ 10 0 DO I 4 = IF LEAVE THEN LOOP RSP@ = ; T7 .
--- stdout noeol
0 1 2 3 99 
98 
0 1 2 97 
0 4 8 12 96 
95 0 1 95 
0 94 
-1 

=== in nested loops a LEAVE exits only the innermost loop around it; I and J
--- stdin
: IJ 3 0 DO 2 0 DO J . I . LOOP LOOP ; IJ CR
: INNER 3 0 DO 3 0 DO I 1 = IF LEAVE THEN J . I . LOOP LOOP 9 . ; INNER CR
: OUTER-BEFORE 3 0 DO I 1 = IF LEAVE THEN 2 0 DO I . LOOP LOOP 8 . ; OUTER-BEFORE CR
: OUTER-AFTER 3 0 DO 2 0 DO I . LOOP I 1 = IF LEAVE THEN LOOP 7 . ; OUTER-AFTER CR
: BOTH 3 0 DO 5 0 DO I 1 = IF LEAVE THEN I . LOOP I . I 1 = IF LEAVE THEN LOOP 6 . ; BOTH CR
: THREE 2 0 DO 2 0 DO 2 0 DO I 1 = IF LEAVE THEN J . LOOP LOOP LOOP 5 . ; THREE CR
LEAVE-SP @ LEAVE-SP = .
--- stdout noeol
0 0 0 1 1 0 1 1 2 0 2 1 
0 0 1 0 2 0 9 
0 1 8 
0 1 0 1 7 
0 0 0 1 6 
0 1 0 1 5 
-1 

=== the layout of DO LOOP, ?DO and LEAVE, shown by SEE
--- stdin
: A 3 0 DO I . LOOP ;
SEE A
: B 10 0 ?DO I . LOOP ;
SEE B
: C 10 0 DO I DUP . 3 = IF LEAVE THEN LOOP ;
SEE C
: D 0 3 DO I . -1 +LOOP ;
SEE D
--- stdout
: A 3 0 (DO) I . (LOOP) ( -12 ) ;
: B 10 0 2DUP = 0BRANCH ( 16 ) 2DROP BRANCH ( 24 ) (DO) I . (LOOP) 
( -12 ) ;
: C 10 0 (DO) I DUP . 3 = 0BRANCH ( 16 ) UNLOOP BRANCH ( 12 ) 
(LOOP) ( -48 ) ;
: D 0 3 (DO) I . -1 (+LOOP) ( -20 ) ;

=== the compiled cells of DO LOOP, ?DO +LOOP and LEAVE
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: A DO I LOOP ;
T{ ' A 4+ @ ' (DO) = ' A 8 + @ ' I = ' A 12 + @ ' (LOOP) = ' A 16 + @ ' A 20 + @ ' EXIT = -> -1 -1 -1 -8 -1 }T
: B ?DO I 2 +LOOP ;
T{ ' B 4+ @ ' 2DUP = ' B 32 + @ ' (DO) = ' B 28 + @ -> -1 -1 28 }T
T{ ' B 12 + @ ' 0BRANCH = ' B 16 + @ ' B 20 + @ ' 2DROP = ' B 24 + @ ' BRANCH = -> -1 16 -1 -1 }T
T{ ' B 48 + @ ' (+LOOP) = ' B 52 + @ ' B 56 + @ ' EXIT = -> -1 -16 -1 }T
: C DO LEAVE LOOP ;
T{ ' C 8 + @ ' UNLOOP = ' C 12 + @ ' BRANCH = ' C 16 + @ -> -1 -1 12 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
5 tests, 0 failed

=== the compile-time items of DO and ?DO: dest right after the (DO) cell, then 0 for DO and 1 for ?DO
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
\ DO leaves dest (HERE right after the (DO) cell) and 0; ?DO leaves 1.
VARIABLE V1  VARIABLE V2
: D DO [ OVER HERE = V1 !  DUP V2 ! ] LOOP ;
T{ V1 @ V2 @ -> -1 0 }T
: D2 ?DO [ OVER HERE = V1 !  DUP V2 ! ] LOOP ;
T{ V1 @ V2 @ -> -1 1 }T
: D3 DO [ OVER LATEST @ >CFA 8 + = V1 ! ] LOOP ;
T{ V1 @ -> -1 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
3 tests, 0 failed

=== which loop words are immediate
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: IMM? ( "name" -- flag ) WORD (FIND) ?IMMEDIATE 0<> ;
T{ IMM? DO IMM? ?DO IMM? LOOP IMM? +LOOP IMM? LEAVE -> -1 -1 -1 -1 -1 }T
T{ IMM? RESOLVE-DO IMM? RESOLVE-LEAVES IMM? QUIT IMM? LEAVE-SP -> 0 0 0 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
2 tests, 0 failed

=== 31 LEAVEs in one loop body all branch past the loop
--- stdin
: T31 ( start -- ) 33 SWAP DO I .
  I 0 = IF LEAVE THEN I 1 = IF LEAVE THEN I 2 = IF LEAVE THEN I 3 = IF LEAVE THEN I 4 = IF LEAVE THEN I 5 = IF LEAVE THEN I 6 = IF LEAVE THEN I 7 = IF LEAVE THEN I 8 = IF LEAVE THEN I 9 = IF LEAVE THEN I 10 = IF LEAVE THEN I 11 = IF LEAVE THEN I 12 = IF LEAVE THEN I 13 = IF LEAVE THEN I 14 = IF LEAVE THEN I 15 = IF LEAVE THEN
  I 16 = IF LEAVE THEN I 17 = IF LEAVE THEN I 18 = IF LEAVE THEN I 19 = IF LEAVE THEN I 20 = IF LEAVE THEN I 21 = IF LEAVE THEN I 22 = IF LEAVE THEN I 23 = IF LEAVE THEN I 24 = IF LEAVE THEN I 25 = IF LEAVE THEN I 26 = IF LEAVE THEN I 27 = IF LEAVE THEN I 28 = IF LEAVE THEN I 29 = IF LEAVE THEN I 30 = IF LEAVE THEN
  LOOP 42 . ;
: ALL 32 0 DO I T31 LOOP ; ALL CR
LEAVE-SP @ LEAVE-SP - .
--- stdout noeol
0 42 1 42 2 42 3 42 4 42 5 42 6 42 7 42 8 42 9 42 10 42 11 42 12 42 13 42 14 42 15 42 16 42 17 42 18 42 19 42 20 42 21 42 22 42 23 42 24 42 25 42 26 42 27 42 28 42 29 42 30 42 31 32 42 
0 

=== a 32nd pending LEAVE aborts after compiling UNLOOP and BRANCH, and so does every further one
--- stdin
: .STATE STATE @ . ; IMMEDIATE
: T32 10 0 DO I .
LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE
LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE
[ HERE ] LEAVE [ HERE SWAP - . ] 1 .
.STATE [ LEAVE-SP @ LEAVE-SP - . ] LEAVE 2 .
LOOP 99 . ;
.STATE LEAVE-SP @ LEAVE-SP - . T32 CR
--- stdout
ABORTED
8 1 124 ABORTED
0 0 0 99 

=== QUIT empties the pending LEAVE stack and reads on with the line
--- stdin
LEAVE-SP @ LEAVE-SP = .
: STRAY1 LEAVE ;  : STRAY2 LEAVE LEAVE ;
LEAVE-SP @ LEAVE-SP - .
\ Later loops lie above the stray locations and leave them alone.
: T 3 0 DO I . I 1 = IF LEAVE THEN LOOP ; T
LEAVE-SP @ LEAVE-SP - .
QUIT LEAVE-SP @ LEAVE-SP = . 5 . CR
\ A word that calls QUIT gets the prelude's, which also empties the return stack.
: STRAY3 LEAVE ;  : Q 6 >R QUIT 7 . ;
Q LEAVE-SP @ LEAVE-SP = . RSP@ R0 @ = . CR
: .STATE STATE @ . ; IMMEDIATE
: FULL 10 0 DO
LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE
LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE LEAVE
LEAVE
[ QUIT ] .STATE [ LEAVE-SP @ LEAVE-SP - . ]
--- stdout noeol
-1 12 0 1 12 -1 5 
-1 -1 
ABORTED
1 0 

=== LEAVE-SP is a CREATE word of 32 cells whose first cell points at itself when empty
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ ' LEAVE-SP @ DODOES = -> -1 }T
T{ LEAVE-SP ' LEAVE-SP 8 + = -> -1 }T
T{ LEAVE-SP @ LEAVE-SP = -> -1 }T
\ The word after it starts 32 cells further on.
T{ S" QUIT" (FIND) LEAVE-SP 32 CELLS + = -> -1 }T
\ While a loop is compiled, each LEAVE pushes the address of its offset cell.
VARIABLE V1  VARIABLE V2
: ONE 3 0 DO LEAVE [ LEAVE-SP @ @ HERE 4- = V1 !  LEAVE-SP @ LEAVE-SP - V2 ! ] LOOP ;
T{ V1 @ V2 @ -> -1 4 }T
T{ LEAVE-SP @ LEAVE-SP = -> -1 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
6 tests, 0 failed
