Word parsing: delimiters are the bytes 0 to 32, a backslash where a word
would start comments out the rest of the line, a word keeps at most 31
characters, and bytes 128 to 255 are word characters. WORD hands back its
buffer, which the next parse reuses, so WORD is used inside colon words:
WT ( "w" -- ) prints the next word and a bar, WL ( "w" -- len ) gives its
length.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== words are separated by runs of spaces
--- stdin
: W2 WORD TELL 124 EMIT WORD TELL 124 EMIT ;
W2  foo   bar
--- stdout noeol
foo|bar|

=== WORD gives the length of the word
--- stdin
: WL WORD SWAP DROP ;
WL  foo WL x WL abcdefghij .S
--- stdout noeol
( 3 1 10 ) 

=== WORD always gives the address of the same buffer
--- stdin
: WA WORD DROP ;
WA a WA bbbb = .S
--- stdout noeol
( -1 ) 

=== the word buffer is not cleared: bytes past a short word keep older text
--- stdin
: W2 WORD 2DROP WORD DROP 8 TELL ;
W2 abcdefgh xy
--- stdout noeol
xycdefgh

=== the delimiter after a word is consumed and the next word starts after it
--- stdin
: WK WORD TELL KEY EMIT KEY EMIT ;
WK ab cd
--- stdout noeol
abcd

=== a backslash followed by a space comments out the rest of the line
--- stdin
65 EMIT \ 66 EMIT
67 EMIT
--- stdout noeol
AC

=== a backslash followed by letters also starts a comment
--- stdin
65 EMIT \comment 66 EMIT
67 EMIT
--- stdout noeol
AC

=== a backslash inside a word is an ordinary character
--- stdin
: WT WORD TELL 124 EMIT ;
: WL WORD SWAP DROP ;
WT a\b WL a\b WL ab\ .S
--- stdout noeol
a\b|( 3 3 ) 

=== a backslash at the end of a line ends its comment at that newline
--- stdin
65 EMIT \
66 EMIT
--- stdout noeol
AB

=== a line that is only a comment
--- stdin
\ 65 EMIT
\
66 EMIT
--- stdout noeol
B

=== a comment inside a colon definition
--- stdin
: T 65 EMIT \ 66 EMIT
67 EMIT ; T
--- stdout noeol
AC

=== a comment runs across the 4096-byte seam of a long line
--- stdin
65 EMIT \ xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 66 EMIT
67 EMIT
--- stdout noeol
AC

=== a word of 40 characters is cut to its first 31
--- stdin
: WT WORD TELL 124 EMIT ;
: WL WORD SWAP DROP ;
WT ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd WL ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd .S
--- stdout noeol
ABCDEFGHIJKLMNOPQRSTUVWXYZ01234|( 31 ) 

=== the next word after a cut word starts after the 40th character
--- stdin
: WT WORD TELL 124 EMIT ;
WT ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd WT next
--- stdout noeol
ABCDEFGHIJKLMNOPQRSTUVWXYZ01234|next|

=== words of 31 and 32 characters both give 31 characters
--- stdin
: WL WORD SWAP DROP ;
WL ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 WL ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 WL ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 .S
--- stdout noeol
( 31 31 30 ) 

=== a name longer than 31 characters is defined and found by its first 31
--- stdin
: ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd 65 EMIT ;
LATEST @ 4+ C@ .S ABCDEFGHIJKLMNOPQRSTUVWXYZ01234XYZ
--- stdout noeol
( 31 ) A

=== the 31-character limit counts over a word that spans the 4096-byte seam
--- stdin
: WT WORD TELL 124 EMIT ;
WT                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          abcdefghijklmnopqrstuvwxyz012345678 WT after
--- stdout noeol
abcdefghijklmnopqrstuvwxyz01234|after|

=== bytes 128 to 255 are word characters
--- stdin esc
: \xe9\xe8 65 EMIT ;
: \x80 66 EMIT ;
: \xff 67 EMIT ;
\xe9\xe8 \x80 \xff
--- stdout noeol
ABC

=== a word of high bytes has their count as its length
--- stdin esc
: WL WORD SWAP DROP ;
WL \xe9\xff\x80 .S
--- stdout noeol
( 3 ) 

=== every byte from 0 to 32 is a delimiter
--- stdin esc
65\tEMIT\x0166\x1fEMIT\x0067\x20EMIT\x0b68\x0cEMIT\r
--- stdout noeol
ABCD

=== a carriage return before the newline is a delimiter
--- stdin esc
65 EMIT\r
66\rEMIT\r
--- stdout noeol
AB

=== byte 33 is a word character
--- stdin
: WL WORD SWAP DROP ;
: !! 65 EMIT ;
!! WL !x! .S
--- stdout noeol
A( 3 ) 

=== CHAR pushes the first character of the next word
--- stdin
CHAR ABC CHAR    Q CHAR 1 .S
--- stdout noeol
( 65 81 49 ) 

=== CHAR consumes the whole word
--- stdin
CHAR ABC 7 .S
--- stdout noeol
( 65 7 ) 

=== CHAR gives high bytes unsigned
--- stdin esc
CHAR \xe9x .S
--- stdout noeol
( 233 ) 

=== CHAR skips a backslash comment like any word
--- stdin
CHAR \ a comment
Z .S
--- stdout noeol
( 90 ) 

=== CHAR compiled in a colon word reads its word when the word runs
--- stdin
: C CHAR ;
C Q C RS .S
--- stdout noeol
( 81 82 ) 

=== CHAR between [ and ] gives a character at compile time
--- stdin
: T [ CHAR X ] LIT [ , ] ;
T T .S
--- stdout noeol
( 88 88 ) 
