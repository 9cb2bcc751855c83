String literals: S" and ." read the text after the blank that ends them, up
to the next double quote. Compiling, S" lays down LITSTRING, a length cell
and the bytes, and the next cell starts at the next multiple of 4; ." adds
TELL. Interpreting, S" leaves a temporary string at HERE without moving
HERE, and ." prints at once.

--- defaults tester.defaults

=== S" inside a definition: LITSTRING, the length 5, five bytes, a gap of three
--- stdin
: SH S" hello" ;
T{ ' SH 4+ @ -> ' LITSTRING }T
T{ ' SH 8 + @ -> 5 }T
T{ ' SH 12 + @ -> 1819043176 }T
T{ ' SH 16 + C@ -> 111 }T
T{ ' SH 20 + @ -> ' EXIT }T
T{ ' SH 24 + -> HERE }T
T{ SH NIP -> 5 }T
T{ SH DROP -> ' SH 12 + }T
T-SUMMARY
SH TELL
--- stdout noeol
8 tests, 0 failed
hello

=== the bytes skipped after a compiled string are not written
--- stdin
-1 HERE 24 + !
: SG S" hello" ;
T{ ' SG 16 + C@ ' SG 17 + C@ ' SG 18 + C@ ' SG 19 + C@ -> 111 255 255 255 }T
T-SUMMARY
--- stdout
1 tests, 0 failed

=== the string length decides where the next compiled cell starts
--- stdin
: SE S" " ;
T{ ' SE 8 + @ ' SE 12 + @ -> 0 ' EXIT }T
T{ ' SE 16 + -> HERE }T
T{ SE NIP -> 0 }T
T{ SE DROP -> ' SE 12 + }T
: S1 S" a" ;
T{ ' S1 8 + @ ' S1 12 + C@ ' S1 16 + @ -> 1 97 ' EXIT }T
: S3 S" abc" ;
T{ ' S3 8 + @ ' S3 16 + @ -> 3 ' EXIT }T
: S4 S" abcd" ;
T{ ' S4 8 + @ ' S4 16 + @ -> 4 ' EXIT }T
T{ ' S4 20 + -> HERE }T
: S5 S" abcde" ;
T{ ' S5 8 + @ ' S5 20 + @ -> 5 ' EXIT }T
: S8 S" abcdefgh" ;
T{ ' S8 8 + @ ' S8 20 + @ -> 8 ' EXIT }T
: S9 S" abcdefghi" ;
T{ ' S9 8 + @ ' S9 24 + @ -> 9 ' EXIT }T
T{ S9 NIP -> 9 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== compiled strings: several in one word, blanks, backslashes, parentheses, line ends
--- stdin
: S2 S" ab" S" cde" ;
T{ S2 NIP NIP NIP -> 3 }T
T{ S2 2DROP NIP -> 2 }T
T{ ' S2 8 + @ ' S2 16 + @ ' S2 20 + @ ' S2 28 + @ -> 2 ' LITSTRING 3 ' EXIT }T
: SB S"  x" ;
T{ SB NIP -> 2 }T
T{ SB DROP C@ -> 32 }T
: SK S" a\b" S" \ x" ;
T{ SK NIP NIP NIP -> 3 }T
T{ SK NIP NIP DROP 1+ C@ -> 92 }T
T{ SK DROP NIP NIP C@ -> 92 }T
: SP S" (x) y" ;
T{ SP NIP -> 5 }T
: SL S" ab
cd" ;
T{ SL NIP -> 5 }T
T{ SL DROP 2 + C@ -> 10 }T
T-SUMMARY
SP TELL S2 TELL TELL SL TELL
--- stdout noeol
11 tests, 0 failed
(x) ycdeabab
cd

=== ." compiles the string and TELL
--- stdin
: G ." hi there" ;
T{ ' G 4+ @ ' G 8 + @ -> ' LITSTRING 8 }T
T{ ' G 20 + @ ' G 24 + @ -> ' TELL ' EXIT }T
T{ ' G 28 + -> HERE }T
T-SUMMARY
G CR
: G2 1 ." a" 2 ."  b " 3 ;
G2 .S
--- stdout noeol
3 tests, 0 failed
hi there
a b ( 1 2 3 ) 

=== S" while interpreting leaves a temporary string at HERE
--- stdin
T{ S" hello" NIP -> 5 }T
T{ S" hello" DROP HERE = -> TRUE }T
T{ HERE S" abc" 2DROP HERE = -> TRUE }T
T{ S" " NIP -> 0 }T
T{ S"  two" NIP -> 4 }T
T{ S" abc" DROP S" xy" DROP = -> TRUE }T
T{ S" a\b" NIP -> 3 }T
T{ S" ab
cd" NIP -> 5 }T
T-SUMMARY
S" hello" TELL CR
S" abc" S" xy" 2DROP TELL CR
--- stdout
8 tests, 0 failed
hello
xyc

=== ." while interpreting prints at once and leaves the stack alone
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 2 ." abc" .S
." " ."  two" ." (x)" CR
." one
two" CR
DEPTH .
--- stdout-head
Loading quiet.fs
--- stdout noeol
abc( 1 2 )  two(x)
one
two
2 

=== SEE prints compiled strings back
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: SH S" hello" ;
: SE S" " ;
: SM S" abcd" DUP ;
: G 1 ." hi there" 2 ;
: SB S"  x" ;
SEE SH
SEE SE
SEE SM
SEE G
SEE SB
--- stdout-head
Loading quiet.fs
--- stdout
: SH S" hello" ;
: SE S" " ;
: SM S" abcd" DUP ;
: G 1 S" hi there" TELL 2 ;
: SB S"  x" ;

=== S" and ." without a closing double quote read to the end of input
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
2 . S" never closed
3 . more
--- stdout-head
Loading quiet.fs
--- stdout noeol
2 

=== ." without a closing double quote prints up to the end of input
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
3 . ." never closed
4 . more
--- stdout-head
Loading quiet.fs
--- stdout
3 never closed
4 . more
