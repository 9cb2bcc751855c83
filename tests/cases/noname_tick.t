:NONAME starts a colon definition under a header with an empty name and
leaves its CFA; the ; that ends it leaves that header hidden. ' reads a name
and pushes the CFA of the newest visible word of that name.

BODY ( xt n -- x1 .. xn ) fetches the first n cells after the codeword.

--- defaults tester.defaults

=== :NONAME: an execution token, a nameless header, hidden after ;
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
VARIABLE H0 VARIABLE L0
HERE H0 ! LATEST @ L0 !
:NONAME 3 4 + ; CONSTANT XT
T{ XT EXECUTE -> 7 }T
T{ XT @ -> DOCOL }T
T{ XT 6 BODY -> ' LIT 3 ' LIT 4 ' + ' EXIT }T
T{ XT CFA> -> H0 @ }T
T{ H0 @ @ -> L0 @ }T
T{ H0 @ 4+ C@ -> 32 }T
T{ H0 @ >CFA -> XT }T
T{ H0 @ 8 + -> XT }T
T{ XT 28 + -> ' XT CFA> }T
T{ 1 2 XT EXECUTE -> 1 2 7 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== the nameless header is found by the empty name only while it is compiled
--- stdin
:NONAME [ 0 0 (FIND) LATEST @ = ] LITERAL ; CONSTANT XT
T{ XT EXECUTE -> TRUE }T
T{ 0 0 (FIND) -> 0 }T
T{ :NONAME ; DROP 0 0 (FIND) -> 0 }T
T{ :NONAME [ LATEST @ 4+ C@ ] LITERAL ; EXECUTE -> 0 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== :NONAME with control structures, RECURSE and a stored token
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
T{ :NONAME IF 1 ELSE 2 THEN ; 0 SWAP EXECUTE -> 2 }T
T{ :NONAME IF 1 ELSE 2 THEN ; 5 SWAP EXECUTE -> 1 }T
:NONAME DUP 0> IF 1- RECURSE THEN ; CONSTANT DOWN
T{ 5 DOWN EXECUTE -> 0 }T
T{ DOWN 24 + @ -> DOWN }T
VARIABLE VEC
:NONAME 10 * ; VEC !
: TIMES10 VEC @ EXECUTE ;
T{ 4 TIMES10 -> 40 }T
T{ :NONAME 1+ ; :NONAME 2* ; 3 SWAP EXECUTE SWAP EXECUTE -> 7 }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== the hidden header of a :NONAME definition still ends the word before it for SEE
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: BEFORE 1 ;
:NONAME 2 ; DROP
SEE BEFORE
--- stdout-head
Loading quiet.fs
--- stdout
: BEFORE 1 ;

=== ' gives the CFA of the newest visible word of a name
--- stdin
T{ ' DUP -> S" DUP" (FIND) >CFA }T
T{ ' DUP CFA> >CFA -> ' DUP }T
T{ 5 ' DUP EXECUTE -> 5 5 }T
T{ 1 2 ' SWAP EXECUTE -> 2 1 }T
T{ ' IF CFA> ?IMMEDIATE -> 128 }T
T{ ' ' CFA> 4+ C@ -> 1 }T
: SW 1 ;
' SW CONSTANT OLD-SW
: SW 2 ;
T{ ' SW EXECUTE OLD-SW EXECUTE -> 2 1 }T
T{ ' SW OLD-SW = -> FALSE }T
: TICK ' ;
T{ TICK SWAP -> ' SWAP }T
T{ TICK SW EXECUTE -> 2 }T
: TWICE ' DUP >R EXECUTE R> EXECUTE ;
T{ 3 TWICE 1+ -> 5 }T
: DO-IT [ ' 1+ ] LITERAL EXECUTE ;
T{ 4 DO-IT -> 5 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== ' with an unknown or hidden name says so and changes nothing
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
HERE LATEST @ ' NOSUCH 1 2 .
LATEST @ = SWAP HERE = . . DEPTH .
: HW ; HIDE HW ' HW 3 .
' dup .
' ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 4 .
: TICK ' ; 7 TICK NOSUCH 8 .
. DEPTH .
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCH ?
-1 -1 0 HW ?
dup ?
ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 ?
NOSUCH ?
7 0 
