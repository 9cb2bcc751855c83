A word that takes more cells than the stack holds stops at the first one
it takes: the guard above the data stack's base faults (-4) before the
word prints, stores or returns anything. Run with --standard, and again
with --standard --native: native code reads no cell threaded code would
not read (docs/standard.md, "Stack underflow").

=== primitives and the library's words on an empty stack print nothing but their report
--- stdin
.
emit
+
swap
!
@
type
u.
.r
--- stdout
--- stderr
stdin:1: Stack underflow
stdin:2: Stack underflow
stdin:3: Stack underflow
stdin:4: Stack underflow
stdin:5: Stack underflow
stdin:6: Stack underflow
stdin:7: Stack underflow
stdin:8: Stack underflow
stdin:9: Stack underflow
--- status
0

=== the program's own colon words on an empty stack print nothing but their report
--- stdin
: show ( n -- ) . ." shown" ;
show
: twice ( n -- n ) dup + ;
twice .
--- stdout
 ok
 ok
--- stderr
stdin:2: Stack underflow
stdin:4: Stack underflow
--- status
0

=== CREATE DOES> and DEFER words on an empty stack print nothing but their report
--- stdin
: counter create , does> @ + ;
5 counter five
five .
defer act  ' . is act
act
--- stdout
 ok
 ok
 ok
--- stderr
stdin:3: Stack underflow
stdin:5: Stack underflow
--- status
0

=== words taking two cells given one print nothing but their report
--- stdin
1 +
1 swap emit
1 2 rot
3 pick .
--- stdout
--- stderr
stdin:1: Stack underflow
stdin:2: Stack underflow
stdin:3: Stack underflow
stdin:4: Stack underflow
--- status
0

=== a word that writes above the base, or only moves past it, is -4 too, and the stack, ARGC and ARGV are whole afterwards
# the argument is a file, included before the console, and stays in ARGV
--- file one
--- args
one
--- stdin
: lift ( -- ) drop drop 7 ;
lift
drop
2drop
1 2 .s 2drop
: put ( -- ) 2drop 1 2 3 ;
put
depth . argc . 1 argv type
--- stdout
 ok
<2> 1 2  ok
 ok
0 2 one ok
--- stderr
stdin:2: Stack underflow
stdin:3: Stack underflow
stdin:4: Stack underflow
stdin:7: Stack underflow
--- status
0

=== a script stops at an underflow with its report and status 1, nothing printed
--- file under.fs
: report ( n -- ) ." got " . cr ;
report
." not reached" cr
--- args
--script
under.fs
--- stderr
under.fs:2: Stack underflow
--- status
1

=== CATCH sees the underflow as -4, with the stack as it was when CATCH began
--- stdin
: try ( -- ) ['] . catch . depth . ;
try
--- stdout
 ok
-4 0  ok
--- status
0

=== the program's words that take more than the stack holds report the underflow and print nothing: at top level, given one cell of two, a DOES> word, 1 OVER
--- stdin
: p ( n -- ) . ;
p
: q ( a b -- ) + . ;
1 q
1 over .s
: shown ( n -- ) create , does> @ + . ;
3 shown three
three
: lines ( c-addr -- ) type ;
lines
--- stdout
 ok
 ok
 ok
 ok
 ok
--- stderr
stdin:2: Stack underflow
stdin:4: Stack underflow
stdin:5: Stack underflow
stdin:8: Stack underflow
stdin:10: Stack underflow
--- status
0

=== the program's words that take only what the stack holds go on as native code compiles them: a call of a word that takes nothing, a loop that reads nothing below, branches of two depths, a loop that drops
--- stdin
: b ( -- n ) 5 ;  : a ( x -- n ) drop b ;  1 a .
: cnt ( n -- n ) begin dup while 1- repeat ;  0 cnt .
: both ( f -- a b | a ) if 0 0 else 0 then ;  0 both .s drop  1 both .s 2drop
: eat ( i*x n -- ) 0 do drop loop ;  1 2 3 3 eat depth .
--- stdout
5  ok
0  ok
<1> 0 <2> 0 0  ok
0  ok
--- stderr
--- status
0
