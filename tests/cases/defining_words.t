The defining words CONSTANT, VALUE, VARIABLE, CREATE and DOES>, the data
space words ALLOT and CELLS, and TO and +TO, which store into the cell 8
bytes after a word's CFA. CONSTANT and VALUE make colon definitions whose
body is LIT, the value and EXIT; VARIABLE and CREATE make words whose
codeword is the DODOES routine, followed by a does-cell that is 0 until
DOES> sets it.

BODY ( xt n -- x1 .. xn ) fetches the first n cells after the codeword.

--- defaults tester.defaults

=== CONSTANT: layout, header and value
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
T{ HERE 42 CONSTANT C42 LATEST @ = -> TRUE }T
T{ C42 -> 42 }T
T{ ' C42 @ -> DOCOL }T
T{ ' C42 3 BODY -> ' LIT 42 ' EXIT }T
T{ ' C42 16 + -> HERE }T
T{ LATEST @ 4+ C@ -> 3 }T
T{ LATEST @ >CFA -> ' C42 }T
-5 CONSTANT NEG
T{ NEG -> -5 }T
T{ LATEST @ @ -> ' C42 CFA> }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== TO changes a CONSTANT for every user of it
--- stdin
42 CONSTANT C42
: USE-C C42 1+ ;
99 TO C42
T{ C42 USE-C -> 99 100 }T
1 +TO C42
T{ C42 -> 100 }T
1 CONSTANT K 2 CONSTANT K
T{ K -> 2 }T
3 CONSTANT
   NEXTLINE
T{ NEXTLINE -> 3 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== VALUE with TO and +TO, interpreting
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
10 VALUE X
T{ X -> 10 }T
T{ ' X @ -> DOCOL }T
T{ ' X 3 BODY -> ' LIT 10 ' EXIT }T
T{ ' X 16 + -> HERE }T
T{ LATEST @ 4+ C@ -> 1 }T
20 TO X
T{ X -> 20 }T
5 +TO X
T{ X -> 25 }T
-30 +TO X
T{ X -> -5 }T
: USEX X ;
T{ 1 TO X USEX -> 1 }T
T{ 7 TO X 8 +TO X X -> 15 }T
T{ ' X 8 + @ -> 15 }T
T-SUMMARY
--- stdout
11 tests, 0 failed

=== TO and +TO inside a definition compile LIT, the value cell's address and ! or +!
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
10 VALUE X
: SETX TO X ;
T{ ' SETX 4 BODY -> ' LIT ' X 8 + ' ! ' EXIT }T
: ADDX +TO X ;
T{ ' ADDX 4 BODY -> ' LIT ' X 8 + ' +! ' EXIT }T
T{ X -> 10 }T
T{ 7 SETX X -> 7 }T
T{ 3 ADDX X -> 10 }T
T{ -20 ADDX X -> -10 }T
VARIABLE VT
T{ 5 TO VT VT @ -> 5 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== VARIABLE: DODOES, a does-cell of 0 and one value cell that is not written
--- stdin
VARIABLE V
T{ ' V @ -> DODOES }T
T{ ' V 4+ @ -> 0 }T
T{ V -> ' V 8 + }T
T{ ' V 12 + -> HERE }T
T{ 7 V ! V @ -> 7 }T
T{ LATEST @ 4+ C@ -> 1 }T
VARIABLE V2
T{ V2 V - -> 20 }T
-1 HERE 16 + !
VARIABLE VW
T{ VW @ -> -1 }T
T{ VW ' VW 8 + = -> TRUE }T
T{ 3 V2 ! V @ V2 @ -> 7 3 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== CREATE: DODOES and a does-cell of 0, nothing more
--- stdin
CREATE CR1
T{ ' CR1 @ ' CR1 4+ @ -> DODOES 0 }T
T{ CR1 -> ' CR1 8 + }T
T{ CR1 -> HERE }T
T{ LATEST @ 4+ C@ -> 3 }T
CREATE TAB 1 , 2 , 3 ,
T{ TAB @ TAB 4+ @ TAB 8 + @ -> 1 2 3 }T
T{ TAB 12 + -> HERE }T
CREATE BUF1 10 ALLOT
T{ HERE BUF1 - -> 10 }T
T{ 1 2 CR1 DROP -> 1 2 }T
T-SUMMARY
--- stdout
8 tests, 0 failed

=== DOES> gives a created word its action
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: KONST CREATE , DOES> @ ;
T{ ' KONST 5 BODY -> ' CREATE ' , ' DOES> ' @ ' EXIT }T
77 KONST K77
T{ K77 -> 77 }T
T{ ' K77 @ -> DODOES }T
T{ ' K77 4+ @ -> ' KONST 16 + }T
T{ ' K77 8 + @ -> 77 }T
1 KONST K1 2 KONST K2
T{ K1 K2 K77 -> 1 2 77 }T
: USEK K77 1+ ;
T{ USEK -> 78 }T
T{ 5 ' K77 EXECUTE -> 5 77 }T
: ARRAY CREATE CELLS ALLOT DOES> SWAP CELLS + ;
3 ARRAY AR
T{ 0 AR -> ' AR 8 + }T
T{ 2 AR -> ' AR 16 + }T
T{ ' AR 20 + -> HERE }T
11 0 AR ! 33 2 AR !
T{ 0 AR @ 2 AR @ -> 11 33 }T
: DW CREATE 5 DOES> DROP 9 ;
T{ DW DWX -> 5 }T
T{ DWX -> 9 }T
T-SUMMARY
--- stdout
14 tests, 0 failed

=== defining words compiled into a definition read the name when it runs
--- stdin
: MKC CONSTANT ;
: MKV VARIABLE ;
: MKW CREATE 9 , ;
7 MKC SEVEN
MKV VX
MKW WX
T{ SEVEN -> 7 }T
T{ 5 VX ! VX @ -> 5 }T
T{ WX @ -> 9 }T
T{ ' VX 4+ @ ' WX 4+ @ -> 0 0 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== ALLOT and CELLS
--- stdin
T{ 3 CELLS -> 12 }T
T{ 0 CELLS -1 CELLS 1 CELLS -> 0 -4 4 }T
T{ HERE 12 ALLOT HERE SWAP - -> 12 }T
T{ HERE -12 ALLOT HERE SWAP - -> -12 }T
T{ HERE 0 ALLOT HERE = -> TRUE }T
T{ HERE 2 CELLS ALLOT HERE SWAP - -> 8 }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== a name longer than 31 characters is cut to 31
--- stdin
5 CONSTANT ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789
T{ LATEST @ 4+ C@ -> 31 }T
T{ ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 -> 5 }T
T{ ABCDEFGHIJKLMNOPQRSTUVWXYZ01234XYZ -> 5 }T
T-SUMMARY
--- stdout
3 tests, 0 failed

=== TO and +TO with an unknown name say so and change nothing
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
HERE LATEST @ 5 TO NOSUCH 99 .
5 = . LATEST @ = . HERE = . DEPTH .
HERE LATEST @ 6 +TO NOSUCH 99 .
6 = . LATEST @ = . HERE = . DEPTH .
10 VALUE X 7 TO x X .
--- stdout-head
Loading quiet.fs
--- stdout
NOSUCH ?
-1 -1 -1 0 NOSUCH ?
-1 -1 -1 0 x ?

=== TO with an unknown name inside a definition leaves it being compiled
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: Z 1 TO NOSUCH 2 ;
3 ;
Z .S
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCH ?
( 1 3 ) 
