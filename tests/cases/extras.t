The small standard words of the exceptions section: 2OVER CELL+ CHARS
CHAR+ 2! 2@ MOVE 2>R 2R> 2R@ ABS.

--- defaults tester.defaults

=== 2OVER CELL+ CHARS CHAR+ and ABS
--- stdin
T{ 1 2 3 4 2OVER -> 1 2 3 4 1 2 }T
T{ 9 1 2 3 4 2OVER -> 9 1 2 3 4 1 2 }T
T{ 100 CELL+ -> 104 }T
T{ -4 CELL+ -> 0 }T
T{ 0 CHARS 5 CHARS -3 CHARS -> 0 5 -3 }T
T{ 100 CHAR+ -> 101 }T
T{ -1 CHAR+ -> 0 }T
T{ -7 ABS 7 ABS 0 ABS -> 7 7 0 }T
T{ -1 ABS 2147483647 ABS -2147483647 ABS -> 1 2147483647 2147483647 }T
T{ -2147483648 ABS -> -2147483648 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== 2! stores x2 at addr and x1 at addr+4; 2@ gives them back
--- stdin
CREATE P 3 CELLS ALLOT  0 P !  0 P CELL+ !  -5 P 2 CELLS + !
T{ 1 2 P 2! P @ P CELL+ @ -> 2 1 }T
T{ P 2@ -> 1 2 }T
T{ P 2 CELLS + @ -> -5 }T
T{ -1 2147483647 P 2! P 2@ -> -1 2147483647 }T
T{ 7 8 P CELL+ 2! P CELL+ 2@ P @ -> 7 8 2147483647 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== MOVE copies overlapping ranges in both directions as if through a buffer
--- stdin
CREATE P 300 ALLOT
: FILL5 ( -- ) 6 1 DO I P I 1- + C! LOOP ;
: BYTES ( addr n -- c1 .. cn ) 0 ?DO DUP I + C@ SWAP LOOP DROP ;
T{ FILL5 P P 1+ 4 MOVE P 5 BYTES -> 1 1 2 3 4 }T
T{ FILL5 P 1+ P 4 MOVE P 5 BYTES -> 2 3 4 5 5 }T
T{ FILL5 P P 0 MOVE P 5 BYTES -> 1 2 3 4 5 }T
T{ FILL5 P 2 + P 3 + 0 MOVE P 5 BYTES -> 1 2 3 4 5 }T
T{ FILL5 P P 5 MOVE P 5 BYTES -> 1 2 3 4 5 }T
T{ FILL5 9 P 105 + C! P P 100 + 5 MOVE P 100 + 6 BYTES -> 1 2 3 4 5 9 }T
\ A long overlapping move upward: 200 bytes shifted by 3.
: FILL200 ( -- ) 200 0 DO I P I + C! LOOP ;
: CHECK-UP ( -- flag ) TRUE 200 0 DO P 3 + I + C@ I <> IF DROP FALSE THEN LOOP ;
: CHECK-DOWN ( -- flag ) TRUE 197 0 DO P I + C@ I 3 + <> IF DROP FALSE THEN LOOP ;
T{ FILL200 P P 3 + 200 MOVE CHECK-UP -> -1 }T
T{ FILL200 P 3 + P 197 MOVE CHECK-DOWN -> -1 }T
T{ FILL200 P P 3 + 200 MOVE P C@ P 1+ C@ P 2 + C@ -> 0 1 2 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== MOVE leaves nothing on the stack
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
CREATE P 8 ALLOT
7 P P 4 + 4 MOVE .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
( 7 ) 

=== 2>R and 2R> move a pair to the return stack and back in order; 2R@ copies it, alone and among other cells
--- stdin
: T1 1 2 2>R 2R@ 2R> ;
T{ T1 -> 1 2 1 2 }T
: T2 1 2 2>R R> R> ;
T{ T2 -> 2 1 }T
: T3 1 >R 2 >R 2R> ;
T{ T3 -> 1 2 }T
: T5 3 4 2>R 7 2R@ 9 2R> ;
T{ T5 -> 7 3 4 9 3 4 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== 2>R takes two return-stack cells and 2R> gives them back; 2R@ leaves the return stack as it was
--- stdin
: T4 5 6 2>R RSP@ 2R@ 2DROP RSP@ = 2R> 2DROP ;
T{ T4 -> -1 }T
: T4B RSP@ 5 6 2>R 2R> 2DROP RSP@ = ;
T{ T4B -> -1 }T
: T4C RSP@ 5 6 2>R RSP@ 2R> 2DROP - ;
T{ T4C -> 8 }T
T-SUMMARY
--- stdout
3 tests, 0 failed

=== 2>R and 2R> compile SWAP >R >R and R> R> SWAP; they are immediate and 2R@ is not
--- stdin
\ The cells compiled, right after the codeword.
: T6 2>R 2R> ;
T{ ' T6 4+ @ ' SWAP = ' T6 8 + @ ' >R = ' T6 12 + @ ' >R = -> -1 -1 -1 }T
T{ ' T6 16 + @ ' R> = ' T6 20 + @ ' R> = ' T6 24 + @ ' SWAP = -> -1 -1 -1 }T
T{ ' T6 28 + @ ' EXIT = -> -1 }T
T{ S" 2>R" (FIND) ?IMMEDIATE 0<> S" 2R>" (FIND) ?IMMEDIATE 0<> S" 2R@" (FIND) ?IMMEDIATE -> -1 -1 0 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== interpreting, 2>R and 2R> still append their three cells at HERE
--- stdin
\ Interpreting, 2>R and 2R> still append their three cells at HERE.
VARIABLE H
T{ HERE H ! 2>R HERE H @ - H @ @ ' SWAP = -> 12 -1 }T
T{ HERE H ! 2R> HERE H @ - H @ 8 + @ ' SWAP = -> 12 -1 }T
T-SUMMARY
--- stdout
2 tests, 0 failed

=== SEE shows what 2>R and 2R> compiled
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: T 1 2 2>R 2R@ 2R> ;
SEE T
--- stdout-head
Loading quiet.fs
--- stdout
: T 1 2 SWAP >R >R 2R@ R> R> SWAP ;
