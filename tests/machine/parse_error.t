Parse errors: a word that is neither found nor a number writes
"PARSE ERROR: ", the input from its start up to the current position (at
most the last 40 bytes, ending with the delimiter after the bad word) and a
newline to standard error, then drops the rest of the current input.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== a word that is neither defined nor a number is reported with the text before it
--- stdin
1 2 FOO 3
.S
--- stdout noeol
( 1 2 ) 
--- stderr esc noeol
PARSE ERROR: 1 2 FOO \n

=== a bad word at the end of a line gives a context ending with the newline
--- stdin
FOO
--- stdout
--- stderr esc noeol
PARSE ERROR: FOO\n\n

=== the rest of the line after a bad word is dropped, the next line runs
--- stdin
65 EMIT FOO 66 EMIT
67 EMIT
--- stdout noeol
AC
--- stderr esc noeol
PARSE ERROR: 65 EMIT FOO \n

=== after a bad word 50 bytes into a line the context is the last 40 bytes
--- stdin
1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 BADWORD 99
.S
--- stdout noeol
( 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 ) 
--- stderr esc noeol
PARSE ERROR: 6 7 8 9 10 11 12 13 14 15 16 17 BADWORD \n

=== a context of exactly 40 bytes is given whole
--- stdin
1 2 3 4 5 6 7 8 9 10 11 12 13 14 BADWOR
--- stdout
--- stderr esc noeol
PARSE ERROR: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 BADWOR\n\n

=== a context of 41 bytes loses its first byte
--- stdin
1 2 3 4 5 6 7 8 9 10 11 12 13 14 BADWORD
--- stdout
--- stderr esc noeol
PARSE ERROR:  2 3 4 5 6 7 8 9 10 11 12 13 14 BADWORD\n\n

=== each bad word is reported and the program goes on
--- stdin
FOO
BAR 1
2 BAZ
.S
--- stdout noeol
( 2 ) 
--- stderr esc noeol
PARSE ERROR: FOO\n\nPARSE ERROR: BAR \nPARSE ERROR: 2 BAZ\n\n

=== a partial number is a parse error and the stack is as before the word
--- stdin
5 12X 6
.S
--- stdout noeol
( 5 ) 
--- stderr esc noeol
PARSE ERROR: 5 12X \n

=== a word of two minus signs is a parse error
--- stdin
-- 1
--- stdout
--- stderr esc noeol
PARSE ERROR: -- \n

=== lower-case hexadecimal is a parse error in base 16
--- stdin
16 BASE ! FF ff
.S
--- stdout noeol
( 255 ) 
--- stderr esc noeol
PARSE ERROR: 16 BASE ! FF ff\n\n

=== a name in the wrong letter case is not found
--- stdin
1 dup
--- stdout
--- stderr esc noeol
PARSE ERROR: 1 dup\n\n

=== a hidden word is not found
--- stdin
HIDE DUP 1 DUP
--- stdout
--- stderr esc noeol
PARSE ERROR: HIDE DUP 1 DUP\n\n

=== the context ends with the delimiter after the bad word, a tab here
--- stdin
ONE	TWO
--- stdout
--- stderr esc noeol
PARSE ERROR: ONE\t\n

=== high bytes in the context are written as they are
--- stdin esc
\xe9\xe8 1
--- stdout
--- stderr esc noeol
PARSE ERROR: \xe9\xe8 \n

=== a parse error inside a definition leaves STATE at 1 and compiling goes on
--- stdin
: T 65 EMIT FOO
66 EMIT ; T STATE @ .S
--- stdout noeol
AB( 0 ) 
--- stderr esc noeol
PARSE ERROR: : T 65 EMIT FOO\n\n

=== a parse error changes neither HERE nor LATEST
--- stdin
DP @ LATEST @ FOO
LATEST @ = SWAP DP @ = .S
--- stdout noeol
( -1 -1 ) 
--- stderr esc noeol
PARSE ERROR: DP @ LATEST @ FOO\n\n

=== a bad word across the 4096-byte seam of a long line is reported with the second piece only
--- stdin
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                              XYZW
65 EMIT
--- stdout noeol
A
--- stderr esc noeol
PARSE ERROR: ZW\n\n

=== at the end of a file with no LOAD-ARG defined the feed itself is reported
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
66 EMIT
--- stdout noeol
AB
--- stderr esc noeol
PARSE ERROR:  LOAD-ARG \n
--- file f.fs
65 EMIT

=== a parse error in a file drops the rest of its chunk; the context starts at the chunk
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
67 EMIT
--- stdout noeol
ALC
--- stderr esc noeol
PARSE ERROR: 65 EMIT BAD \n
--- file f.fs
65 EMIT BAD 66 EMIT

=== a parse error 50 bytes into a file chunk gives its last 40 bytes
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
L
--- stderr esc noeol
PARSE ERROR: 6 7 8 9 10 11 12 13 14 15 16 17 BADWORD \n
--- file f.fs
1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 BADWORD 99
65 EMIT

=== after a parse error in a file the next chunk is still read
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
ABL
--- stderr esc noeol
PARSE ERROR: 65 EMIT BAD \n
--- file f.fs
65 EMIT BAD                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                     66 EMIT
