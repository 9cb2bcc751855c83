The first section of the prelude: arithmetic and character words, the
compiling words LITERAL, [CHAR], [COMPILE] and RECURSE, the control
structures and the parenthesis comment, and how a later definition of a
name shadows an earlier one.

Compiled layouts are read back cell by cell with the helper
BODY ( xt n -- x1 .. xn ), which fetches the first n cells after the
codeword of xt, and are compared with the CFAs that ' gives.

--- defaults tester.defaults

=== / and MOD round toward zero, the remainder taking the dividend's sign
--- stdin
T{ 7 3 / -> 2 }T
T{ 7 3 MOD -> 1 }T
T{ -7 3 / -> -2 }T
T{ -7 3 MOD -> -1 }T
T{ 7 -3 / -> -2 }T
T{ 7 -3 MOD -> 1 }T
T{ -7 -3 / -> 2 }T
T{ -7 -3 MOD -> -1 }T
T{ 6 3 / 6 3 MOD -> 2 0 }T
T{ 1 2 7 3 / -> 1 2 2 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== NEGATE, the most negative number its own negation
--- stdin
T{ 5 NEGATE -> -5 }T
T{ -5 NEGATE -> 5 }T
T{ 0 NEGATE -> 0 }T
T{ -2147483648 NEGATE -> -2147483648 }T
T{ 2147483647 NEGATE -> -2147483647 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== TRUE and FALSE, and NOT of zero and of other numbers
--- stdin
T{ TRUE FALSE -> -1 0 }T
T{ 0 NOT -> -1 }T
T{ 5 NOT -> 0 }T
T{ -1 NOT -> 0 }T
T{ -2147483648 NOT -> 0 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== the character constants push their codes, and HERE is DP @
--- stdin
T{ '\n' BL -> 10 32 }T
T{ ':' ';' '(' ')' '"' 'A' '0' '-' '.' -> 58 59 40 41 34 65 48 45 46 }T
T{ HERE -> DP @ }T
T-SUMMARY
--- stdout
3 tests, 0 failed

=== the constant-like words are LIT, the value and EXIT
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
T{ ' BL @ -> DOCOL }T
T{ ' BL 3 BODY -> ' LIT 32 ' EXIT }T
T{ ' '\n' 3 BODY -> ' LIT 10 ' EXIT }T
T{ ' TRUE 3 BODY -> ' LIT -1 ' EXIT }T
T{ ' FALSE 3 BODY -> ' LIT 0 ' EXIT }T
T{ ' ')' 3 BODY -> ' LIT 41 ' EXIT }T
T{ ' '.' 3 BODY -> ' LIT 46 ' EXIT }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== CR writes exactly one byte, 10, and SPACE one blank
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
65 EMIT CR 66 EMIT SPACE 67 EMIT CR CR 68 EMIT
--- stdout whole esc noeol
Loading quiet.fs\nA\nB C\n\nDEND OF FILE\nEnter to continue...

=== IF THEN: layout, offset 8, nothing after the EXIT
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: A1 DUP 0< IF NEGATE THEN ;
T{ ' A1 6 BODY -> ' DUP ' 0< ' 0BRANCH 8 ' NEGATE ' EXIT }T
T{ ' A1 28 + -> HERE }T
T-SUMMARY
--- stdout
2 tests, 0 failed

=== IF THEN runs its part only for a true flag
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: A1 DUP 0< IF NEGATE THEN ;
T{ -5 A1 -> 5 }T
T{ 5 A1 -> 5 }T
T{ 0 A1 -> 0 }T
T-SUMMARY
--- stdout
3 tests, 0 failed

=== IF ELSE THEN: offsets 16 and 8
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: A2 DUP 0< IF NEGATE ELSE 1+ THEN ;
T{ ' A2 9 BODY -> ' DUP ' 0< ' 0BRANCH 16 ' NEGATE ' BRANCH 8 ' 1+ ' EXIT }T
T{ ' A2 40 + -> HERE }T
: SGN DUP 0< IF DROP -1 ELSE 0> IF 1 ELSE 0 THEN THEN ;
T-SUMMARY
--- stdout
2 tests, 0 failed

=== IF ELSE THEN runs one of its parts, also nested in another
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: A2 DUP 0< IF NEGATE ELSE 1+ THEN ;
T{ -5 A2 -> 5 }T
T{ 5 A2 -> 6 }T
T{ 0 A2 -> 1 }T
: SGN DUP 0< IF DROP -1 ELSE 0> IF 1 ELSE 0 THEN THEN ;
T{ -9 SGN 0 SGN 9 SGN -> -1 0 1 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== every non-zero flag counts as true
--- stdin
: T? IF 1 ELSE 2 THEN ;
T{ 0 T? -> 2 }T
T{ -1 T? -> 1 }T
T{ 1 T? -> 1 }T
T{ 256 T? -> 1 }T
T{ -2147483648 T? -> 1 }T
: W? BEGIN DUP WHILE 0 AND REPEAT 5 + ;
T{ 7 W? -> 5 }T
: U? BEGIN 1+ DUP 128 AND UNTIL ;
T{ 0 U? -> 128 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== BEGIN UNTIL: offsets -24 and -20
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: CD BEGIN DUP . 1- DUP 0= UNTIL ;
T{ ' CD 8 BODY -> ' DUP ' . ' 1- ' DUP ' 0= ' 0BRANCH -24 ' EXIT }T
T{ ' CD 36 + -> HERE }T
: CD4 BEGIN 1- DUP 0> 0= UNTIL ;
T{ ' CD4 7 BODY -> ' 1- ' DUP ' 0> ' 0= ' 0BRANCH -20 ' EXIT }T
T-SUMMARY
--- stdout
3 tests, 0 failed

=== BEGIN UNTIL: the countdown prints 3 2 1 and leaves 0
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: CD BEGIN DUP . 1- DUP 0= UNTIL ;
T{ 3 CD -> 0 }T
CR
: CD4 BEGIN 1- DUP 0> 0= UNTIL ;
T{ 5 CD4 -> 0 }T
T-SUMMARY
--- stdout
3 2 1 
2 tests, 0 failed

=== BEGIN AGAIN and BEGIN WHILE REPEAT: the cells compiled
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: AG BEGIN 1+ DUP 10 > IF EXIT THEN AGAIN ;
T{ ' AG 11 BODY -> ' 1+ ' DUP ' LIT 10 ' > ' 0BRANCH 8 ' EXIT ' BRANCH -36 ' EXIT }T
: WR BEGIN DUP WHILE 1- REPEAT ;
T{ ' WR 7 BODY -> ' DUP ' 0BRANCH 16 ' 1- ' BRANCH -20 ' EXIT }T
T{ ' WR 32 + -> HERE }T
: TRI ( n -- 1+2+..+n ) 0 SWAP BEGIN DUP 0> WHILE DUP ROT + SWAP 1- REPEAT DROP ;
T-SUMMARY
--- stdout
3 tests, 0 failed

=== BEGIN AGAIN left by EXIT and BEGIN WHILE REPEAT run as loops
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: AG BEGIN 1+ DUP 10 > IF EXIT THEN AGAIN ;
T{ 0 AG -> 11 }T
T{ 50 AG -> 51 }T
: WR BEGIN DUP WHILE 1- REPEAT ;
T{ 3 WR -> 0 }T
T{ 0 WR -> 0 }T
: TRI ( n -- 1+2+..+n ) 0 SWAP BEGIN DUP 0> WHILE DUP ROT + SWAP 1- REPEAT DROP ;
T{ 4 TRI -> 10 }T
T{ 0 TRI -> 0 }T
T{ 100 TRI -> 5050 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== UNLESS: NOT, then what IF compiles
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: UL UNLESS 1 ELSE 2 THEN ;
T{ ' UL 10 BODY -> ' NOT ' 0BRANCH 20 ' LIT 1 ' BRANCH 12 ' LIT 2 ' EXIT }T
T{ 0 UL -> 1 }T
T{ 5 UL -> 2 }T
T{ -1 UL -> 2 }T
: UL2 UNLESS 7 THEN ;
T{ 0 UL2 -> 7 }T
T{ 1 UL2 -> }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== LITERAL, [CHAR] and RECURSE
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: L42 [ 6 7 * ] LITERAL ;
T{ ' L42 3 BODY -> ' LIT 42 ' EXIT }T
T{ L42 -> 42 }T
: CP [CHAR] )abc ;
T{ ' CP 3 BODY -> ' LIT 41 ' EXIT }T
T{ CP -> 41 }T
: CQ [CHAR] A [CHAR] zz [CHAR] 9 ;
T{ CQ -> 65 122 57 }T
: FACT DUP 1 > IF DUP 1- RECURSE * THEN ;
T{ ' FACT 11 BODY -> ' DUP ' LIT 1 ' > ' 0BRANCH 20 ' DUP ' 1- ' FACT ' * ' EXIT }T
T{ 5 FACT -> 120 }T
T{ 1 FACT -> 1 }T
T{ 10 FACT -> 3628800 }T
T{ HERE 77 LITERAL HERE OVER - SWAP DUP @ SWAP 4+ @ -> 8 ' LIT 77 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== [COMPILE] compiles a word whether or not it is immediate
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: MYIF [COMPILE] IF ; IMMEDIATE
T{ ' MYIF 2 BODY -> ' IF ' EXIT }T
: T3 MYIF 10 ELSE 20 THEN ;
T{ 0 T3 -> 20 }T
T{ 1 T3 -> 10 }T
T{ ' T3 2 BODY -> ' 0BRANCH 20 }T
: MYDUP [COMPILE] DUP ;
T{ ' MYDUP 2 BODY -> ' DUP ' EXIT }T
T{ 4 MYDUP -> 4 4 }T
T{ HERE [COMPILE] DUP HERE OVER - SWAP @ -> 4 ' DUP }T
T{ HERE [COMPILE] IF HERE OVER - SWAP @ -> 4 ' IF }T
T-SUMMARY
--- stdout
8 tests, 0 failed

=== [COMPILE] with an unknown name says so and drops the rest of the line
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
HERE LATEST @ [COMPILE] NOSUCH 99 .
LATEST @ = SWAP HERE = . . DEPTH .
[COMPILE] dup
DEPTH .
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCH ?
-1 -1 0 dup ?
0 

=== [COMPILE] with an unknown name inside a definition leaves it being compiled
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: BAD 1 [COMPILE] NOSUCH 2 ;
3 ;
BAD .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCH ?
( 1 3 ) 

=== the parenthesis comment nests, spans lines and counts every parenthesis
--- stdin
T{ 1 ( 2 ( 3 ) 4 ) 5 -> 1 5 }T
T{ 1 ( 2
3 ) 4 -> 1 4 }T
T{ 1 ( a(b)c 2 ) 6 -> 1 6 }T
T{ 1 ( x) 2 -> 1 2 }T
T{ 1 ( ) 2 -> 1 2 }T
T{ 1 ( "(" ) b ) 3 -> 1 3 }T
T{ 1 ( \ ) 2 -> 1 2 }T
: C1 1 ( two ( three ) )
( four
  five ) 6 ;
T{ C1 -> 1 6 }T
: (X) 9 ;
T{ (X) -> 9 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== a redefined word keeps its older callers
--- stdin
: SH1 1 ;
: SH2 SH1 10 + ;
: SH1 2 ;
T{ SH2 SH1 -> 11 2 }T
: SH1 SH1 100 + ;
T{ SH1 SH2 -> 102 11 }T
: DUP DUP ;
T{ 3 DUP -> 3 3 }T
T{ ' DUP 4+ @ ' DUP = -> FALSE }T
T{ ' DUP 4+ @ CFA> 4+ C@ -> 3 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== SEE shows an older and a newer word of one name alike
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: SH1 1 ;
: SH2 SH1 10 + ;
: SH1 SH1 2 ;
SEE SH2
SEE SH1
SH2 . SH1 . .
--- stdout-head
Loading quiet.fs
--- stdout noeol
: SH2 SH1 10 + ;
: SH1 SH1 2 ;
11 2 1 

=== a parenthesis comment without its closing parenthesis reads to the end of input
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 . ( never closed
2 . more text
--- stdout-head
Loading quiet.fs
--- stdout noeol
1 
