Native mode (--native): colon definitions finished after start-up run as
i386 code. Each case was first run in the default mode too: the output is
the same there, but for SEE's line that says a word is native and for
.THREADED, which only native mode has.

=== translated words read constants, VALUEs, variables and CREATE tables when they run, so TO changes what they see
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
42 CONSTANT C42  10 VALUE V10  VARIABLE VAR  CREATE TABLE 1 , 2 , 3 ,
: USE C42 V10 + VAR @ + TABLE 8 + @ + ;
5 VAR !  USE .  99 TO C42  7 TO V10  USE .
--- stdout noeol
Loading quiet.fs
60 114 END OF FILE
Enter to continue...

=== CATCH in a translated word: the caught word's return, THROW to the frame, a CATCH around a loop of CATCHes, the depth after a THROW
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: RISKY DUP 3 = IF 33 THROW THEN 1+ ;
: SAFE ['] RISKY CATCH IF DROP 0 THEN ;
: TRIES 5 0 DO I SAFE . LOOP ;  TRIES
: NESTED 1 2 ['] TRIES CATCH . . . ;  NESTED
: DEEP 7 8 9 99 THROW ;  : CAUGHT ['] DEEP CATCH . DEPTH . ;  CAUGHT
: SPOTS ['] DEPTH CATCH . . ;  SPOTS
--- stdout noeol
Loading quiet.fs
1 2 3 0 5 1 2 3 0 5 0 2 1 99 0 0 0 END OF FILE
Enter to continue...

=== translated words call each other and RECURSE
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: SQ DUP * ;  : QUAD SQ SQ ;  3 QUAD .
: FACT DUP 1 > IF DUP 1- RECURSE * ELSE DROP 1 THEN ;  10 FACT .
--- stdout noeol
Loading quiet.fs
81 3628800 END OF FILE
Enter to continue...

=== prelude stack words in line: MIN MAX ABS NIP TUCK CELLS CELL+ PICK 2OVER
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: M 3 5 MIN 7 9 MAX -4 ABS 1 2 NIP 5 6 TUCK 4 CELLS 8 CELL+ ;  M .S CR DROPALL
: P 1 2 3 2 PICK 2OVER ;  P .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 3 9 4 2 6 5 6 16 12 ) 
( 1 2 3 1 1 2 ) 
END OF FILE
Enter to continue...

=== string literals: S" and ." in a translated word
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: STR S" hello" TELL ."  world" ;  STR CR
--- stdout noeol
Loading quiet.fs
hello world
END OF FILE
Enter to continue...

=== CASE OF ENDOF ENDCASE with a default that reads the selector
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: CS CASE 1 OF 10 ENDOF 2 OF 20 ENDOF 30 SWAP ENDCASE ;  1 CS . 2 CS . 5 CS . CR
--- stdout noeol
Loading quiet.fs
10 20 30 
END OF FILE
Enter to continue...

=== counted loops: nested DO with I and J, UNLOOP EXIT, LEAVE, ?DO of no turns, a negative +LOOP
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: NEST 3 0 DO 2 0 DO I J + . LOOP LOOP ;  NEST CR
: FINDIT 10 0 DO I 4 = IF I UNLOOP EXIT THEN LOOP -1 ;  FINDIT .
: LV 10 0 DO I 5 = IF LEAVE THEN I . LOOP ;  LV CR
: QD 0 ?DO I . LOOP ;  0 QD 3 QD
: DOWN 0 10 DO I . -3 +LOOP ;  DOWN CR
--- stdout noeol
Loading quiet.fs
0 1 1 2 2 3 
4 0 1 2 3 4 
0 1 2 10 7 4 1 
END OF FILE
Enter to continue...

=== BEGIN WHILE REPEAT, BEGIN UNTIL and BEGIN AGAIN left by EXIT
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: WH BEGIN DUP WHILE DUP . 1- REPEAT DROP ;  3 WH
: UN BEGIN 1- DUP 0= UNTIL ;  5 UN .
: AG 0 BEGIN 1+ DUP 5 = IF EXIT THEN AGAIN ;  AG . CR
--- stdout noeol
Loading quiet.fs
3 2 1 0 5 
END OF FILE
Enter to continue...

=== a translated word recursing 1000 levels deep
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: DEEP 1- DUP IF RECURSE THEN ;  1000 DEEP .
--- stdout noeol
Loading quiet.fs
0 END OF FILE
Enter to continue...

=== 2>R 2R@ 2R> in a translated word
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: 2X 2>R 2R@ 2R> ;  1 2 2X .S CR
--- stdout noeol
Loading quiet.fs
( 1 2 1 2 ) 
END OF FILE
Enter to continue...

=== the six comparisons as IF conditions, equal, lower and higher
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: CMPS ( a b -- ) 2DUP = IF ." = " THEN 2DUP <> IF ." <> " THEN 2DUP < IF ." < " THEN 2DUP > IF ." > " THEN 2DUP <= IF ." <= " THEN >= IF ." >= " THEN ;
1 2 CMPS 2 2 CMPS -1 -2 CMPS CR
--- stdout noeol
Loading quiet.fs
<> < <= = <= >= <> > >= 
END OF FILE
Enter to continue...

=== EXIT inside IF at three places of one word
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: EXITS ( n -- n' ) DUP 0< IF EXIT THEN DUP 0= IF EXIT THEN DUP 10 >= IF EXIT THEN 100 + ;
-5 EXITS . 0 EXITS . 12 EXITS . 3 EXITS . CR
--- stdout noeol
Loading quiet.fs
-5 0 12 103 
END OF FILE
Enter to continue...

=== a native word runs through EXECUTE and from threaded callers, and one that drops its caller's return leaves that caller at once
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: INC 1+ ;  : TWICE ( n xt -- n' ) DUP >R EXECUTE R> EXECUTE ;  3 ' INC TWICE .
: SKIPPER R> DROP ;  : CALLS-SKIPPER 1 SKIPPER 2 ;  CALLS-SKIPPER .
--- stdout noeol
Loading quiet.fs
5 1 END OF FILE
Enter to continue...

=== a small word that EXECUTEs an xt from a table is expanded in line with a return cell of its own: a native word, a primitive, a THROW and a fault through it, and a word that drops its caller's return leaves the expanded word as threaded code leaves its caller
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: SQ DUP * ;  : THR 7 THROW ;  : DIV0 0 / ;  CREATE OPS ' SQ , ' 1+ , ' NEGATE , ' THR , ' DIV0 ,
: DISPATCH ( n i -- n' ) CELLS OPS + @ EXECUTE ;  : RUN ( n i -- n' ) 100 + SWAP DISPATCH ;
: ALL ( -- ) 3 0 DO 5 I DISPATCH . I 2 RUN . LOOP ;  ALL CR
: TRY ( n i -- ) ['] DISPATCH CATCH . DEPTH . ;  4 3 TRY DROPALL 4 4 TRY DROPALL CR
: SKIPPER R> DROP ;  : VIA ( xt -- ) EXECUTE ;  : C 1 ['] SKIPPER VIA 2 ;  C .S CR DROPALL
: VIA2 ( xt -- ) EXECUTE 3 ;  : C2 1 ['] SKIPPER VIA2 2 ;  C2 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
25 10404 6 103 -5 -102 
7 2 -10 2 
( 1 2 ) 
( 1 2 ) 
END OF FILE
Enter to continue...

=== a fault and a THROW in native words reach CATCH with the stack as CATCH left it
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: BOOM 1 0 / ;  : MID 5 BOOM 6 ;  : TOP ['] MID CATCH ;  TOP .
: THROWS 7 THROW ;  : CATCHER 1 2 ['] THROWS CATCH ;  CATCHER . . .
--- stdout noeol
Loading quiet.fs
-10 7 2 1 END OF FILE
Enter to continue...

=== IMMEDIATE, CREATE DOES> and their children in native mode
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: IMM ." [imm]" ; IMMEDIATE  : USES-IMM IMM 1 ;  USES-IMM .
: ARRAY CREATE CELLS ALLOT DOES> SWAP CELLS + ;  4 ARRAY AR  9 2 AR !  2 AR @ .  ' AR 16 + 2 AR = .
: KONST CREATE , DOES> @ ;  77 KONST K77  K77 .
--- stdout noeol
Loading quiet.fs
[imm]1 9 -1 77 END OF FILE
Enter to continue...

=== FORGET of a native word gives back its space, native code included; :NONAME words are native too
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
HERE : GONE 1 2 + ; FORGET GONE HERE = .
:NONAME 6 7 * ; EXECUTE .
--- stdout noeol
Loading quiet.fs
-1 42 END OF FILE
Enter to continue...

=== TO on a word with a CONSTANT's layout changes what it and its callers give
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: FIVE 5 ;  : USE5 FIVE 1+ ;  99 TO FIVE  FIVE . USE5 .
--- stdout noeol
Loading quiet.fs
99 100 END OF FILE
Enter to continue...

=== .THREADED names the definitions that stayed threaded, newest first, with the reason; SEE of a native word says so, CFA> finds it
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: INC 1+ ;
: SKIPPER R> DROP ;  : CALLS-SKIPPER 1 SKIPPER 2 ;
: IMM ." [imm]" ; IMMEDIATE  : USES-IMM IMM 1 ;  CR
: FIVE 5 ;
: ODD [ 5 , ] ;  .THREADED
SEE INC
SEE SKIPPER
' INC CFA> ID. CR
--- stdout noeol
Loading quiet.fs
[imm]
ODD: a cell that is no word, or a branch out of its code
FIVE: the layout of a CONSTANT, which TO changes
USES-IMM: the layout of a CONSTANT, which TO changes
CALLS-SKIPPER: calls a word that stayed threaded for its return stack
SKIPPER: return-stack use beyond its own cells
\ native code
: INC 1+ ;
: SKIPPER R> DROP ;
INC
END OF FILE
Enter to continue...

=== faults in native code become the THROW codes of the default mode, the session and the stack below the fault as the default mode leaves them
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: DIV0 1 0 / ;  ' DIV0 CATCH .
: BADADDR 0 @ ;  ' BADADDR CATCH .
: FOREVER RECURSE ;  ' FOREVER CATCH .
: PUSHES BEGIN 1 AGAIN ;  ' PUSHES CATCH .
: UNDER DROP DROP DROP ;  ' UNDER CATCH .
: FULL BEGIN 0 , AGAIN ;  HERE ' FULL CATCH . DP !
1 2 .S DIV0
3 .S
: F 1+ 0 @ ;  5 7 SWAP ' F CATCH .S CR DROPALL
: G 3 + DUP 0 ! ;  1 ' G CATCH .S CR DROPALL
: H 1 2 3 + 0 C@ ;  H
.S CR
--- stdout noeol
Loading quiet.fs
-10 -9 -5 -3 UNCAUGHT THROW -4 
2 UNCAUGHT THROW -4 
-8 ( 1 2 ) UNCAUGHT THROW -10 
( 1 2 3 ) ( 1 2 3 7 6 4294967287 ) 
( 4 4294967287 ) 
UNCAUGHT THROW -9 
( 1 5 ) 
END OF FILE
Enter to continue...

=== a fault at a fetch or store through a computed address leaves the stack the default mode leaves, with cells below the operands in registers: @, C@, !, C! from a register without a byte form, +!, register loops; caught and uncaught
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: F1 ( a -- ) 10 20 ROT 30 + 1- 4 - @ ;  1 2 -25 ' F1 CATCH .S CR DROPALL
: F2 ( a -- ) 3 OVER 4 SWAP 1 + C@ ;  5 -1 ' F2 CATCH .S CR DROPALL
: F3 ( v a -- ) 7 6 2SWAP 8 + ! ;  1 2 -8 ' F3 CATCH .S CR DROPALL
: F4 ( v a -- ) 1 2 2SWAP DUP 2* SWAP 1+ ROT 255 AND SWAP C! ;  9 300 -1 ' F4 CATCH .S CR DROPALL
: F5 ( v a -- ) 11 -ROT DUP 12 + SWAP +! ;  4 5 -12 ' F5 CATCH .S CR DROPALL
: F6 ( a -- ) 5 0 DO DUP I + I SWAP C! LOOP ;  -3 ' F6 CATCH .S CR DROPALL
: F7 ( a -- ) 1 2 ROT 3 0 DO DUP @ + LOOP ;  7 0 ' F7 CATCH .S CR DROPALL
1 2 -8 F3
.S CR DROPALL
9 300 -1 F4
.S CR DROPALL
-3 F6
.S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 2 20 4294967287 ) 
( 5 4294967295 4294967287 ) 
( 1 7 6 4294967287 ) 
( 9 1 2 4294967287 ) 
( 4 4294967284 11 4294967287 ) 
( 4294967293 4294967287 ) 
( 7 2 4294967287 ) 
UNCAUGHT THROW -9 
( 1 7 6 ) 
UNCAUGHT THROW -9 
( 9 1 2 0 ) 
UNCAUGHT THROW -9 
( 4294967293 ) 
END OF FILE
Enter to continue...

=== a return-stack overflow in a recursion that hands its cell over in a register leaves that cell on the stack, caught or not, also where the return cell is pushed after an early exit
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: DEEPER ( n -- n ) 1+ RECURSE ;  5 ' DEEPER CATCH . 5 > .
5 DEEPER
DEPTH . 5 > .
: DOWN ( n -- n ) DUP 0< IF EXIT THEN 1+ RECURSE ;  5 ' DOWN CATCH . .
5 DOWN
.S
--- stdout noeol
Loading quiet.fs
-5 -1 UNCAUGHT THROW -5 
1 -1 -5 2050 UNCAUGHT THROW -5 
( 2053 ) END OF FILE
Enter to continue...

=== a return-stack overflow at >R or (DO) leaves the stack the default mode leaves, with the cells the word holds in registers and the operands the primitive has taken
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: CLEAR ( i*x -- ) DEPTH 0 ?DO DROP LOOP ;
: ONE ( -- ) 5 6 7 >R 1 >R RECURSE R> R> 2DROP ;
: TWO ( -- ) 5 6 7 >R RECURSE R> DROP ;
: THREE ( -- ) 5 6 7 8 0 DO LOOP RECURSE ;
ONE
DEPTH . . . CLEAR
TWO
DEPTH . . . CLEAR
THREE
DEPTH . . . CLEAR
--- stdout noeol
Loading quiet.fs
UNCAUGHT THROW -5 
1366 6 5 UNCAUGHT THROW -5 
2048 6 5 UNCAUGHT THROW -5 
6141 7 6 END OF FILE
Enter to continue...

=== a recursion whose guard is tested before its call goes one level deeper than threaded code before the return stack overflows: 2048 levels fit natively, 2049 do not
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: R2 ( n -- 0 ) DUP 0= IF EXIT THEN 1- RECURSE ;
2048 R2 .S CR DROPALL
2049 R2 .S
--- stdout noeol
Loading quiet.fs
( 0 ) 
UNCAUGHT THROW -5 
( 1 ) END OF FILE
Enter to continue...

=== RECURSE of a word that starts with a guard, DUP [x] comparison IF EXIT THEN, makes the guard's test before its call (into a copy of its code that returns to native callers only, but in a defining word): results, EXECUTE, a fault inside; a constant added to the top cell right before a native call
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: FIBZ ( n -- fib ) DUP 2 < IF EXIT THEN DUP 1- RECURSE SWAP 2 - RECURSE + ;  20 FIBZ . 1 FIBZ . -3 FIBZ . 12 ' FIBZ EXECUTE . 10 FIBZ .
: CD ( n -- 0 ) DUP 0= IF EXIT THEN 1- RECURSE ;  7 CD . 0 CD .
: UPTO ( n -- n ) DUP 100 >= IF EXIT THEN 2* RECURSE ;  3 UPTO . 500 UPTO .
: FD ( n -- ) DUP 0= IF EXIT THEN 1- DUP 3 = IF 7 SWAP 0 @ THEN RECURSE ;  6 ' FD CATCH .S CR DROPALL
: TWICE ( n -- n ) DUP 0> IF EXIT THEN 1+ RECURSE RECURSE ;  -4 TWICE . CR
: A1 ( n -- n ) 1+ ;  : B1 ( n -- n ) 5 + A1 3 - A1 CELL+ A1 1- A1 DUP 7 + A1 + 4 1+ A1 + ;  2 B1 . CR
: DEF ( n -- n ) DUP 0< IF EXIT THEN DUP CREATE , 1- RECURSE DOES> @ ;  2 DEF AA BB CC . AA @ . BB @ . CC . CR
--- stdout noeol
Loading quiet.fs
6765 1 -3 144 55 0 0 192 500 ( 7 4294967287 ) 
1 
36 
-1 2 1 0 
END OF FILE
Enter to continue...

=== a constant added before a call that takes the top in EAX, where the cell is known (no register to add it to): the add, a point of the map, then the call, with the results and the stack after a fault in the callee that threaded code has
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: K1 ( n -- ) DUP 9 = IF 1 SWAP 0 @ THEN DROP 8 1+ RECURSE ;  0 K1 .S CR DROPALL
: K2 ( n -- ) DUP 7 = IF 1 SWAP 0 @ THEN DROP 4 3 + RECURSE ;  0 K2 .S CR DROPALL
: K3 ( n -- n ) DUP 0> IF EXIT THEN DROP 5 1- RECURSE 2 + ;  0 K3 . -3 ' K3 EXECUTE . 9 K3 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
UNCAUGHT THROW -9 
( 1 9 ) 
UNCAUGHT THROW -9 
( 1 7 ) 
6 6 ( 9 ) 
END OF FILE
Enter to continue...

=== register loops: sums, pushes, SWAP and ROT cycles, cells taken from below, a deep reach
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: SUM ( -- n ) 0 10 0 DO I + LOOP ;  SUM .
: PUSHES ( -- ) 5 0 DO I LOOP ;  PUSHES .S CR DROPALL
: SWAPS ( -- a b ) 1 2 11 0 DO SWAP LOOP ;  SWAPS . . CR
: ROTS ( -- a b c ) 1 2 3 7 0 DO ROT LOOP ;  ROTS . . . CR
: TAKES ( a b c d e -- n ) 4 0 DO + LOOP ;  1 2 3 4 5 TAKES . CR
: DEEP ( -- ) 1 2 3 4 5 6 7 3 0 DO 2DUP + ROT DROP LOOP ;  DEEP .S CR DROPALL
--- stdout noeol
Loading quiet.fs
45 ( 0 1 2 3 4 ) 
1 2 
2 1 3 
15 
( 1 2 3 4 5 32 19 ) 
END OF FILE
Enter to continue...

=== register loops: nested loops, an empty body, ?DO of none and of four turns
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: NESTED ( -- n ) 0 5 0 DO 4 0 DO I J * + LOOP LOOP ;  NESTED .
: EMPTY ( -- ) 3 0 DO LOOP ;  EMPTY DEPTH .
: QDO ( n -- s ) 0 SWAP 0 ?DO I + LOOP ;  0 QDO . 4 QDO . CR
--- stdout noeol
Loading quiet.fs
60 0 0 6 
END OF FILE
Enter to continue...

=== register loops: constants, a variable added to, flags summed, bytes stored
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: CONSTS 7 3 0 DO 1+ 100 OVER - DROP LOOP ;  CONSTS .
VARIABLE ACC  : MEM ( -- ) 0 ACC ! 10 0 DO I ACC +! LOOP ACC @ ;  MEM .
: FLAGS ( -- n ) 0 10 0 DO I 5 < - LOOP ;  FLAGS .
CREATE PAD-ADDR 8 ALLOT
: BYTES ( -- ) 5 0 DO I 65 + PAD-ADDR I + C! LOOP ;  BYTES PAD-ADDR 5 TELL CR
--- stdout noeol
Loading quiet.fs
10 45 5 ABCDE
END OF FILE
Enter to continue...

=== a fault inside a register loop leaves the output before it and its code
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: DIVS ( -- ) 3 0 DO 10 I / . LOOP ;  ' DIVS CATCH . CR
--- stdout noeol
Loading quiet.fs
-10 
END OF FILE
Enter to continue...

=== shared registers: arithmetic in place and by LEA until a cell changes (DUP, OVER and 2DUP)
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: S1 ( n -- ) DUP 1+ OVER 1- 2DUP + ROT ROT * ;  7 S1 .S CR DROPALL
: S4 ( n -- ) DUP 2DUP + + DUP 10 - SWAP 3 + ;  4 S4 .S CR DROPALL
: S10 ( n -- ) DUP DUP * OVER DUP XOR OVER DUP AND ;  6 S10 .S CR DROPALL
: S11 ( -- ) 1 DUP 2 DUP 3 DUP 4 DUP 5 DUP + + + + + + + + + ;  S11 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 7 6 112 ) 
( 4 2 15 ) 
( 6 36 0 36 ) 
( 30 ) 
END OF FILE
Enter to continue...

=== shared registers: fetches and stores through a shared address
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: S2 ( a -- ) DUP @ SWAP DUP CELL+ @ ROT OVER = ;  CREATE PAIR 5 , 5 ,  PAIR S2 .S CR DROPALL
CREATE BYTES 8 ALLOT
: S9 ( a -- ) DUP 3 SWAP C! DUP C@ OVER 1+ C@ -ROT BYTES - ;  BYTES S9 .S CR DROPALL
VARIABLE CELLV
: S13 ( a -- ) DUP DUP ! DUP @ OVER - SWAP CELLV - ;  CELLV S13 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 5 5 0 ) 
( 3 0 0 ) 
( 0 0 ) 
END OF FILE
Enter to continue...

=== shared registers: comparisons of a cell with itself and its copies
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: S3 ( n -- ) DUP DUP < OVER DUP = ROT DUP 0< ;  -3 S3 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 4294967295 4294967293 0 0 ) 
END OF FILE
Enter to continue...

=== shared registers: register loops that start with shared cells
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: S5 ( n -- ) DUP DUP 4 0 DO 2DUP + ROT LOOP ;  1 S5 .S CR DROPALL
: S6 ( n -- ) DUP 3 0 DO SWAP OVER + LOOP ;  2 S6 .S CR DROPALL
: S7 ( n -- ) DUP DUP 5 0 DO ROT LOOP DUP INVERT ;  9 S7 .S CR DROPALL
: S8 ( n -- ) DUP 6 0 DO DUP I + SWAP LOOP ;  100 S8 .S CR DROPALL
: S12 ( n -- ) DUP DUP 0 DO I + LOOP ;  5 S12 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 2 2 2 2 1 1 ) 
( 6 10 ) 
( 9 9 9 4294967286 ) 
( 100 100 101 102 103 104 105 100 ) 
( 5 15 ) 
END OF FILE
Enter to continue...

=== shared registers: a fault while cells share a register leaves them on the stack as threaded code does
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: S14 ( a -- ) DUP 1+ DUP DUP 3 + @ ;  -4 1 SWAP ' S14 CATCH .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 4294967292 4294967287 ) 
END OF FILE
Enter to continue...

=== PICK with a known u up to 3 copies from the cache, any other u runs PICK's own code: mixed depths, 2OVER, a computed u, an address picked and fetched
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: PK ( a b c d -- ) 0 PICK 1 PICK 3 PICK 5 PICK 7 PICK ;  1 2 3 4 PK .S CR DROPALL
: PR ( a -- ) DUP 1+ DUP 1+ 2 PICK 2 PICK + 1 PICK * 2OVER ;  10 PR .S CR DROPALL
: PV ( xu .. x0 u -- xu ) PICK ;  5 6 7 8 2 PV .S CR DROPALL
: PF ( a b -- ) 2 1+ PICK 3 PICK @ ;  CREATE CELLS2 9 , 1 2 CELLS2 3 4 PF . . CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 2 3 4 4 4 3 2 1 ) 
( 10 11 12 252 10 11 ) 
( 5 6 7 8 6 ) 
9 2 
END OF FILE
Enter to continue...

=== cells in registers at IF ELSE THEN: the two ways in different registers or depths, known values and shared registers at the jump
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B1 ( a b -- ) 2DUP > IF SWAP 10 ELSE 20 THEN + ;  1 2 B1 .S 5 3 B1 .S CR DROPALL
: B2 ( a -- ) DUP 1+ OVER 0< IF DROP THEN DUP 2* ;  -1 B2 .S 4 B2 .S CR DROPALL
: B3 ( a -- ) 7 SWAP DUP IF 3 ELSE 4 5 THEN ;  0 B3 .S 1 B3 .S CR DROPALL
: B4 ( a -- ) DUP DUP 5 > IF DUP * ELSE 1+ THEN OVER ;  9 B4 .S 2 B4 .S CR DROPALL
: B5 ( a b c d -- ) 2DUP < IF ROT ELSE -ROT THEN 2SWAP DUP 0= IF 2DROP 0 THEN ;  1 2 3 4 B5 .S 4 0 2 1 B5 .S CR DROPALL
: B8 ( n -- ) DUP 0< IF NEGATE ELSE DUP 10 > IF 10 - ELSE 1 THEN THEN 100 SWAP ;  -5 B8 .S 15 B8 .S 3 B8 .S CR DROPALL
: B12 ( -- ) 1 2 FALSE IF 3 THEN 4 TRUE IF 5 ELSE 6 THEN ;  B12 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 22 ) ( 1 22 3 15 ) 
( 4294967295 4294967294 ) ( 4294967295 4294967294 4 5 10 ) 
( 7 0 4 5 ) ( 7 0 4 5 7 1 3 ) 
( 9 81 9 ) ( 9 81 9 2 3 2 ) 
( 2 3 1 4 ) ( 2 3 1 4 1 0 4 2 ) 
( 100 5 ) ( 100 5 100 5 ) ( 100 5 100 5 3 100 1 ) 
( 1 2 4 5 ) 
END OF FILE
Enter to continue...

=== cells in registers at the branches of loops: LEAVE, WHILE, IF ELSE THEN inside DO
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B6 ( n -- ) 0 SWAP 10 0 DO DUP I = IF SWAP I + SWAP LEAVE THEN LOOP DROP ;  4 B6 .S 40 B6 .S CR DROPALL
: B7 ( n -- ) 0 BEGIN OVER 0> WHILE 1+ SWAP 2 - SWAP REPEAT NIP ;  9 B7 .S -2 B7 .S CR DROPALL
: B14 ( n -- ) 5 0 DO I 2 MOD IF DUP I + ELSE I THEN LOOP ;  100 B14 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 4 ) ( 4 0 ) 
( 5 ) ( 5 0 ) 
( 100 0 1 2 5 4 ) 
END OF FILE
Enter to continue...

=== cells in registers through CASE OF ENDOF ENDCASE
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B9 ( n -- ) CASE 1 OF 11 ENDOF 2 OF 22 22 ENDOF 33 SWAP ENDCASE ;  1 B9 .S 2 B9 .S 7 B9 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 11 ) ( 11 22 22 ) ( 11 22 22 33 ) 
END OF FILE
Enter to continue...

=== a fetch on one way of IF ELSE THEN, a drop on the other
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B10 ( f a -- n ) SWAP IF DUP @ SWAP DROP ELSE DROP 0 THEN 3 + ;  VARIABLE V  5 V !  0 V B10 . 1 V B10 . CR
--- stdout noeol
Loading quiet.fs
3 8 
END OF FILE
Enter to continue...

=== a fault after a branch leaves the cells of the way taken
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B11 ( x -- ) 3 OVER IF 4 ELSE DUP THEN 0 @ ;  1 ' B11 CATCH .S CR DROPALL 0 ' B11 CATCH .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 1 4294967287 ) 
( 0 4294967287 ) 
END OF FILE
Enter to continue...

=== EXIT inside IF with cells in registers
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: B13 ( a -- ) DUP 3 > IF EXIT THEN 1 SWAP 2 ;  5 B13 .S 1 B13 .S CR DROPALL
: B15 ( a b -- ) 2DUP = IF 2DROP 0 EXIT THEN MAX 1 ;  3 3 B15 .S 2 7 B15 .S CR DROPALL
--- stdout noeol
Loading quiet.fs
( 5 ) ( 5 1 1 2 ) 
( 0 ) ( 0 7 1 ) 
END OF FILE
Enter to continue...

=== a BEGIN loop keeps up to three cells in registers from one turn to the next: WHILE and REPEAT, UNTIL with and without a comparison, AGAIN left by EXIT, a stack that grows each turn, inside a DO loop, a fault inside, ?DUP
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: L1 ( n -- s ) 0 SWAP BEGIN DUP WHILE TUCK + SWAP 1- REPEAT DROP ;  10 L1 .
: L2 ( n -- n' ) BEGIN 2/ DUP 3 < UNTIL ;  100 L2 .
: L3 ( n -- a b c ) 1 2 ROT BEGIN ROT ROT 1- DUP 0= UNTIL DROP ;  5 L3 .S CR DROPALL
: L4 ( n -- .. ) BEGIN DUP 1- DUP 0< UNTIL ;  3 L4 .S CR DROPALL
: L5 ( n -- n ) BEGIN DUP 7 > IF EXIT THEN 3 + AGAIN ;  1 L5 . -20 L5 .
: L6 ( n -- s ) 0 SWAP 0 DO I BEGIN DUP 0> WHILE 1- SWAP 1+ SWAP REPEAT DROP LOOP ;  5 L6 .
: L7 ( a n -- ) BEGIN DUP WHILE 1- OVER 100 + OVER + 0 SWAP ! REPEAT 2DROP ;  -400 3 ' L7 CATCH .S CR DROPALL
: L8 ( n -- n ) 5 BEGIN SWAP DUP 0> WHILE 2 - SWAP 1+ REPEAT DROP ;  9 L8 . 0 L8 .
: L9 ( -- n ) 0 BEGIN 1+ DUP 1 AND IF 10 + THEN DUP 50 > UNTIL ;  L9 .
: L10 ( x n -- x' ) BEGIN ?DUP WHILE SWAP 2* SWAP 1- REPEAT ;  3 4 L10 . CR
--- stdout noeol
Loading quiet.fs
55 1 ( 1 4 ) 
( 3 2 1 0 4294967295 ) 
10 10 10 ( 4294966896 2 4294967287 ) 
10 5 59 48 
END OF FILE
Enter to continue...

=== in a register loop I and J are cells that share the registers holding them: arithmetic on them, DUP of them, J with every register in use, a fault after them
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: IJ1 ( -- n ) 0 3 0 DO 4 0 DO I J * + I 1+ J + DROP J I - + LOOP LOOP ;  IJ1 .
: IJ2 ( a b c d -- ) 3 0 DO 2 0 DO + + + J + I 1+ J 2* I LOOP LOOP ;  1 2 3 4 IJ2 .S CR DROPALL
: IJ3 ( -- ) 2 0 DO 3 0 DO J I J I + DROP LOOP LOOP ;  IJ3 .S CR DROPALL
: IJ4 ( -- n ) 0 4 1 DO 5 2 DO I J I + + J I * XOR + I @ DROP LOOP LOOP ;  ' IJ4 CATCH .S CR DROPALL
: IJ5 ( -- n ) 0 3 0 DO 3 0 DO I DUP + J DUP * + + LOOP LOOP ;  IJ5 .
: IJ6 ( a -- ) 3 0 DO 2 0 DO DUP J + I + DROP I J - DROP LOOP LOOP ;  7 IJ6 . CR
--- stdout noeol
Loading quiet.fs
12 ( 33 2 4 1 ) 
( 0 0 0 1 0 2 1 0 1 1 1 2 ) 
( 4294967287 ) 
33 7 
END OF FILE
Enter to continue...

=== a small translated word is expanded in line where it is called: in a register loop, with EXIT inside, chains of expansions up to their size, a VALUE read at run time, a store, a fault inside, words that stay calls (RECURSE, a string)
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
4 CONSTANT W  VARIABLE ACC  10 VALUE V
: IX ( i j -- off ) SWAP W * + CELLS ;  : SUMS ( -- n ) 0 3 0 DO 2 0 DO J I IX + LOOP LOOP ;  SUMS .
: CLIP ( n -- n' ) DUP 0< IF DROP 0 EXIT THEN DUP 9 > IF DROP 9 THEN ;  : CLIPS ( -- ) -5 CLIP 4 CLIP 20 CLIP ;  CLIPS .S CR DROPALL
: INC2 ( n -- n ) 1+ 1+ ;  : INC4 INC2 INC2 ;  : INC8 INC4 INC4 ;  : INC16 INC8 INC8 ;  : INC32 INC16 INC16 ;  5 INC32 . 1 INC8 . CR
: ADDV ( n -- n ) V + ;  : USEV ( -- n ) 1 ADDV ;  USEV . 20 TO V USEV .
: BUMP ( -- ) 1 ACC +! ;  : BUMPS ( -- n ) 0 ACC ! 5 0 DO BUMP LOOP ACC @ ;  BUMPS .
: PEEK ( a -- x ) 4 + @ ;  : PEEKS ( a -- x ) 3 SWAP PEEK ;  -4 ' PEEKS CATCH .S CR DROPALL
: DOWN ( n -- ) DUP IF 1- RECURSE THEN ;  : DOWNS 5 DOWN ;  DOWNS .
: HELLO ( -- ) S" hi" TELL ;  : HELLOS HELLO HELLO ;  HELLOS CR
: ORD ( a -- ) DUP @ OVER CELL+ @ 2DUP > IF 2 PICK ! SWAP CELL+ ! ELSE 2DROP DROP THEN ;
CREATE ARR 5 , 3 , 9 , 1 ,  : SWEEP ( -- ) 3 0 DO ARR I CELLS + ORD LOOP ;  SWEEP ARR @ . ARR CELL+ @ . ARR 8 + @ . ARR 12 + @ . CR
--- stdout noeol
Loading quiet.fs
108 ( 0 4 9 ) 
37 9 
11 21 5 ( 3 4294967287 ) 
0 hihi
3 5 1 9 
END OF FILE
Enter to continue...

=== a DO loop with branches keeps the cells its body works on in registers from one turn to the next: IF inside, EXIT and LEAVE out of it, a stack that grows each turn, +LOOP, nesting, a fault inside
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
CREATE STR 65 C, 66 C, 65 C, 65 C, 67 C,  CREATE STR2 65 C, 66 C, 65 C, 68 C, 67 C,
: CNT ( a n -- c ) 0 SWAP 0 DO OVER I + C@ 65 = IF 1+ THEN LOOP NIP ;  STR 5 CNT .
: SAMEQ ( a1 a2 n -- f ) 0 DO OVER I + C@ OVER I + C@ <> IF 2DROP FALSE UNLOOP EXIT THEN LOOP 2DROP TRUE ;  STR STR 5 SAMEQ . STR STR2 5 SAMEQ . STR STR2 3 SAMEQ .
: GROW ( n -- .. ) 0 DO I 2 MOD IF I THEN LOOP ;  7 GROW .S CR DROPALL
: PL ( -- s ) 0 10 0 DO I 3 MOD IF I + THEN 2 +LOOP ;  PL .
: FL ( a -- ) 0 SWAP 5 0 DO DUP I + C@ IF SWAP 1+ SWAP THEN LOOP ;  STR FL DROP . -2 ' FL CATCH .S CR DROPALL
: LV ( -- n ) 7 10 0 DO DUP I = IF LEAVE THEN LOOP 1+ ;  LV .
: NS ( -- n ) 0 3 0 DO 4 0 DO I J > IF 1+ THEN LOOP LOOP ;  NS . CR
--- stdout noeol
Loading quiet.fs
3 -1 0 -1 ( 1 3 5 ) 
14 5 ( 0 4294967287 ) 
8 6 
END OF FILE
Enter to continue...

=== THROW in line: 0 goes on with the cells in registers, any other n reaches CATCH or the console with the default mode's stack
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: T1 ( a b n -- a+b ) SWAP 2 * ROT THROW + ;  1 2 0 T1 .  5 6 9 ' T1 CATCH . DEPTH . CR DROPALL
: T2 ( n -- ) 10 20 ROT DUP IF 30 SWAP THEN THROW + ;  0 T2 . 4 ' T2 CATCH . DEPTH . CR DROPALL
: T3 0 THROW 42 ;  T3 . CR
--- stdout noeol
Loading quiet.fs
5 9 3 
UNCAUGHT THROW 10 
30 10 3 
42 
END OF FILE
Enter to continue...
=== a word made by a defining word has its small DOES> part expanded in line, with its data address known: an array, an early EXIT, @ EXECUTE of a cell changed later, a fault inside
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: ARRAY ( n -- ) CREATE CELLS ALLOT DOES> SWAP CELLS + ;  4 ARRAY A
: FILLA ( -- ) 4 0 DO I I * I A ! LOOP ;  : SUMA ( -- n ) 0 4 0 DO I A @ + LOOP ;  FILLA SUMA .
: CLAMPED ( n -- ) CREATE , DOES> @ 2DUP > IF NIP EXIT THEN DROP ;  10 CLAMPED TEN
: T1 ( n -- n' ) TEN 1+ ;  5 T1 . 50 T1 .
: VECTOR ( xt -- ) CREATE , DOES> @ EXECUTE ;  ' DUP VECTOR V  : T2 ( n -- n*n ) V * ;  3 T2 .
: DUP1+ ( n -- n n+1 ) DUP 1+ ;  ' DUP1+ ' V 8 + !  3 T2 . CR
: BAD ( -- x ) 1000000000 A @ ;  ' BAD CATCH . DEPTH . CR
--- stdout noeol
Loading quiet.fs
14 6 11 9 12 
-9 0 
END OF FILE
Enter to continue...
=== a small word with its own loops and return-stack cells is expanded in line, I and UNLOOP EXIT its own; ?DUP before IF or WHILE is a test and a jump
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: FIND-IN ( a n x -- i | -1 ) SWAP 0 ?DO OVER I CELLS + @ OVER = IF 2DROP I UNLOOP EXIT THEN LOOP 2DROP -1 ;
CREATE T 5 , 8 , 13 , 21 ,
: ALL ( -- ) 25 0 DO T 4 I FIND-IN DUP 0< 0= IF I . . ELSE DROP THEN LOOP ;  ALL CR
: SUMS ( n -- s ) 0 SWAP 0 ?DO I 0 ?DO J I * + LOOP LOOP ;  : TWICE ( -- a b ) 4 SUMS 0 SUMS ;  TWICE . . CR
: KEEP ( a b -- a b a+b ) >R DUP R> DUP >R + R> SWAP ;  : K2 ( -- ) 3 0 DO I 10 KEEP . . . LOOP ;  K2 CR
: QD ( n -- n' | ) ?DUP IF 1- THEN ;  : Q2 ( -- ) 3 QD . 1 QD . 0 QD DEPTH . ;  Q2 CR
: CNT ( n -- c ) 0 SWAP BEGIN ?DUP WHILE 1- SWAP 1+ SWAP REPEAT ;  7 CNT . 0 CNT . CR
--- stdout noeol
Loading quiet.fs
5 0 8 1 13 2 21 3 
0 11 
10 10 0 11 10 1 12 10 2 
2 0 0 
7 0 
END OF FILE
Enter to continue...
=== a DO ... +LOOP keeps the cells its body works on in registers at its head: known and computed steps, down, nested, a fault inside
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: DOWN 0 10 DO I . -3 +LOOP ;  DOWN CR
: PL ( -- s ) 0 10 0 DO I 3 MOD IF I + THEN 2 +LOOP ;  PL .
: S ( -- s ) 0 100 0 DO I + DUP 7 AND 1+ +LOOP ;  S .
: N2 ( -- s ) 0 3 0 DO 20 0 DO I J + + 5 +LOOP LOOP ;  N2 .
: BYTES ( a n -- ) OVER + SWAP DO 0 I C! 3 +LOOP ;  CREATE BUF 10 ALLOT  : SET ( a n -- ) 0 DO 255 OVER I + C! LOOP DROP ;  BUF 10 SET  BUF 10 BYTES  BUF 4 + C@ . BUF 3 + C@ .
: BADSTEP ( a -- ) DUP 8 + SWAP DO I @ DROP 4 +LOOP ;  1 ' BADSTEP CATCH . DEPTH . CR
--- stdout noeol
Loading quiet.fs
10 7 4 1 
14 1972 102 255 0 -9 1 
END OF FILE
Enter to continue...
=== a DO ... LOOP whose body branches but calls nothing keeps its index in a register: UNLOOP EXIT, LEAVE, J, and an I after an inner UNLOOP that is the outer loop's
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: GD6 ( n -- ) 0 SWAP 0 DO I 1+ 0 DO I J + 3 = IF I UNLOOP I UNLOOP EXIT THEN 1+ LOOP LOOP ;  1 GD6 .S CR DROPALL 2 GD6 .S CR DROPALL 3 GD6 .S CR DROPALL
: FIRST-ODD ( a n -- i | -1 ) 0 DO DUP I CELLS + @ 1 AND IF DROP I UNLOOP EXIT THEN LOOP DROP -1 ;
CREATE T 4 , 8 , 7 , 2 ,  T 4 FIRST-ODD . T 2 FIRST-ODD .
: EVENS ( n -- c ) 0 SWAP 0 DO I 1 AND 0= IF 1+ THEN I 7 = IF LEAVE THEN LOOP ;  20 EVENS . 5 EVENS . CR
: SUMIJ ( -- s ) 0 3 0 DO 4 0 DO I J > IF I J * + THEN LOOP LOOP ;  SUMIJ . CR
--- stdout noeol
Loading quiet.fs
( 1 ) 
( 3 ) 
( 4 1 2 ) 
2 -1 4 3 
11 
END OF FILE
Enter to continue...
=== a script runs natively: its definitions are translated, .THREADED lists the one that is not
--- args
--native
--script
prog.fs
--- file prog.fs
: SQUARES ( n -- ) 0 DO I DUP * . LOOP CR ;
: SKIP ( -- ) R> DROP ;
5 SQUARES
.THREADED
--- stdout
0 1 4 9 16 
SKIP: return-stack use beyond its own cells
--- status
0

=== SEE and INLINE in native mode read their name once: a name on the next line, the rest of the line read on, an unknown name dropping the line
--- fixture quiet.fs
--- args
--native
/f:quiet.fs
--- stdin
: SQ DUP * ;  : ODD [ 5 , ] ;
SEE
SQ 1 .
SEE ODD 2 .
: T INLINE
SQ ;
3 .
SEE NOSUCH 4 .
5 .
--- stdout noeol
Loading quiet.fs
\ native code
: SQ DUP * ;
1 : ODD ( 5 ) ;
2 Cannot INLINE FORTH words
ABORTED
3 NOSUCH ?
5 END OF FILE
Enter to continue...
