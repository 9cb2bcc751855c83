Number conversion in BASE: NUMBER ( addr len -- n unconverted ). N is a
colon word that runs WORD and NUMBER on the next word, as the word buffer
is reused by every parse. The value is multiplied by BASE before the next
character is looked at, so a conversion that stops after a digit keeps
one factor of BASE too many.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== NUMBER converts a whole decimal string with nothing left over
--- stdin
: N WORD NUMBER ;
N 123 N 0 N 7 .S
--- stdout noeol
( 123 0 0 0 7 0 ) 

=== NUMBER takes a leading minus sign
--- stdin
: N WORD NUMBER ;
N -123 N -0 .S
--- stdout noeol
( -123 0 0 0 ) 

=== a lone minus sign gives 0 with 1 unconverted
--- stdin
: N WORD NUMBER ;
N - .S
--- stdout noeol
( 0 1 ) 

=== a non-digit gives 0 with 1 unconverted
--- stdin
: N WORD NUMBER ;
N X .S
--- stdout noeol
( 0 1 ) 

=== conversion stops at the first non-digit, with one more factor of BASE
--- stdin
: N WORD NUMBER ;
N 1A N 12X N 1- N 9: .S
--- stdout noeol
( 10 1 120 1 10 1 90 1 ) 

=== two minus signs give 0 with 2 unconverted
--- stdin
: N WORD NUMBER ;
N --5 .S
--- stdout noeol
( 0 2 ) 

=== a plus sign is not a digit
--- stdin
: N WORD NUMBER ;
N +5 .S
--- stdout noeol
( 0 2 ) 

=== lower-case letters are not digits in base 10
--- stdin
: N WORD NUMBER ;
N a N 1a .S
--- stdout noeol
( 0 1 10 1 ) 

=== the seven characters between 9 and A are not digits
--- stdin
: N WORD NUMBER ;
N : N @ N / N 3@ .S
--- stdout noeol
( 0 1 0 1 0 1 30 1 ) 

=== a length of 0 gives 0 with 0 unconverted
--- stdin
KEYBUF 0 NUMBER .S
--- stdout noeol
( 0 0 ) 

=== NUMBER takes the address and length off the stack
--- stdin
: N WORD NUMBER ;
9 N 5 .S
--- stdout noeol
( 9 5 0 ) 

=== values beyond 32 bits wrap modulo 2^32
--- stdin
: N WORD NUMBER ;
N 4294967296 N 4294967295 N 2147483648 N 99999999999 N -4294967297 .S
--- stdout noeol
( 0 0 -1 0 -2147483648 0 1215752191 0 -1 0 ) 

=== base 16: upper-case letters are digits
--- stdin
: N WORD NUMBER ;
16 BASE !
N 1A N FF N 10 N -FF N FFFFFFFF N 7fff .S
--- stdout noeol
( 26 0 255 0 16 0 -255 0 -1 0 112 3 ) 

=== base 16: lower-case letters are not digits
--- stdin
: N WORD NUMBER ;
16 BASE !
N ff N G .S
--- stdout noeol
( 0 2 0 1 ) 

=== base 2 takes only 0 and 1
--- stdin
: N WORD NUMBER ;
2 BASE !
N 101 N -1000 N 12 .S
--- stdout noeol
( 5 0 -8 0 2 1 ) 

=== base 36 takes every upper-case letter
--- stdin
: N WORD NUMBER ;
36 BASE !
N Z N 10 N ZZ .S
--- stdout noeol
( 35 0 36 0 1295 0 ) 

=== a lower-case letter has the digit value of its byte minus 55
--- stdin
: N WORD NUMBER ;
68 BASE !
N a N z N A0 .S
--- stdout noeol
( 42 0 67 0 680 0 ) 

=== high bytes have digit values but are not digits below their value
--- stdin esc
: N WORD NUMBER ;
200 BASE !
N \xff N \xc0 .S
--- stdout noeol
( 0 1 137 0 ) 

=== the interpreter pushes numbers in the current base
--- stdin
16 BASE ! FF -10 A BASE ! 10 .S
--- stdout noeol
( 255 -16 10 ) 

=== a change of BASE applies to the next word on the same line
--- stdin
2 BASE ! 101 1010 BASE ! 101 .S
--- stdout noeol
( 5 101 ) 

=== numbers compiled in a definition keep the base of compile time
--- stdin
16 BASE ! : T 20 ; A BASE ! T 20 .S
--- stdout noeol
( 32 20 ) 
