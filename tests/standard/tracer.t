The tracer ~~ and the warnings: FILE:LINE: on standard error, and the
program goes on. A redefinition in the current word list says "redefined
NAME" (WARNINGS off silences it); a definition, ( comment or string a
file leaves open is named at its end with the line where it began.

=== ~~ prints the file, the line and the stack, in BASE, and leaves the stack as it was
--- file t.fs
: f ( a b -- a+b ) ~~ + ;
1 2 f .
~~
hex -1 ff ~~ decimal 2drop
--- args
t.fs
--- stdin
5 ~~ .
--- stdout
3 5  ok
--- stderr
t.fs:1:<2> 1 2 
t.fs:3:<0> 
t.fs:4:<2> -1 FF 
stdin:1:<1> 5 
--- status
0

=== a redefinition in the current word list is named with its file and line; WARNINGS off silences it
--- file r.fs
: sq ( n -- n*n ) dup * ;
: sq ( n -- n*n ) dup * ;
: DUP ( x -- x x ) dup ;
variable sq
--- args
r.fs
--- stdin
: sq 1 ;
warnings off
: sq 2 ;
warnings on
: sq 3 ; sq .
--- stdout
 ok
 ok
 ok
 ok
3  ok
--- stderr
r.fs:2: warning: redefined sq
r.fs:3: warning: redefined DUP
r.fs:4: warning: redefined sq
stdin:1: warning: redefined sq
stdin:5: warning: redefined sq
--- status
0

=== a program's word named like one of Tarnwick's own non-standard words is no redefinition
# BUF, OP, NEXT and PUSH are default-mode words that give way to a
# program's words; DUP is a standard word and warns.
--- file b.fs
create buf 10 allot  variable op  : next 1 ;  : push 2 ;
: dup over ;
--- args
b.fs
--- stdin
next push + .
--- stdout
3  ok
--- stderr
b.fs:2: warning: redefined dup
--- status
0

=== a name found in another word list of the order is no redefinition of the current one
--- file w.fs
wordlist constant w
get-order w swap 1+ set-order
w set-current : thing 1 ;
forth-wordlist set-current : thing 2 ;
: thing 3 ;
thing .
--- args
w.fs
--- stdout noeol
1 
--- stderr
w.fs:5: warning: redefined thing
--- status
0

=== a definition left open at the end of a file is named with the line of its colon; it stays open
--- file o.fs
1 2 +
: half ( n -- n/2 )
    2 /
--- args
o.fs
--- stdin
; half .
--- stdout
1  ok
--- stderr
o.fs:2: warning: unfinished definition of half
--- status
0

=== a comment and strings left open: each with the line where it began
--- file c.fs
.( one
." two
s" three" type
: t s" four ;
( five
six
--- args
c.fs
--- stdin
; t type
--- stdout
onetwothreefour ; ok
--- stderr
c.fs:1: warning: unfinished string
c.fs:2: warning: unfinished string
c.fs:4: warning: unfinished string
c.fs:5: warning: unfinished comment
c.fs:4: warning: unfinished definition of t
--- status
0

=== a script warns as well, and goes on
--- file s.fs
: x 1 ;
: x 2 ~~ ;
x .
--- args
--script
s.fs
--- stdout noeol
2 
--- stderr
s.fs:2: warning: redefined x
s.fs:2:<1> 2 
--- status
0
