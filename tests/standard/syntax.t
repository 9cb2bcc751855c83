Names in any letter case, the standard meanings of Tarnwick's words,
and the number syntax of the standard mode.

=== names are found whatever their case
--- stdin
: Double ( n -- 2n ) DUP + ;
3 double . 4 DOUBLE . 5 dOuBlE .
--- stdout
 ok
6 8 10  ok
--- status
0

=== ROT and -ROT have their standard meanings; Tarnwick's other words stay
--- stdin
1 2 3 rot . . .
1 2 3 -rot . . .
1 2 tuck . . .
--- stdout
1 3 2  ok
2 1 3  ok
2 1 2  ok
--- status
0

=== number prefixes, character literals, signs and digits of either case
--- stdin
#10 . $10 . %10 . $ff . $FF . 'A' . '%' .
-#12 . $-ff . -$ff . %-101 .
hex 1f . ff. d. decimal
--- stdout
10 16 2 255 255 65 37  ok
-12 -255 -255 -5  ok
1F FF  ok
--- status
0

=== a trailing dot makes a double cell; anything else after the digits is not a number
--- stdin
1. d. -5. d. 123456789012. d.
1.5
--- stdout
1 -5 123456789012  ok
--- stderr
stdin:2: Undefined word: 1.5
--- status
0

=== \ comments run to the end of the line; ( comments go on over lines in a file
--- file c.fs
1 ( a comment
that goes on ) 2 + .
--- stdin
1 . \ 2 .
include c.fs
3 ( ) .
--- stdout
1  ok
3  ok
3  ok
--- status
0
