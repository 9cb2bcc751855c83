Character output: EMIT writes the low byte of a cell, TELL writes a range
of bytes, both straight to standard output; the built-in .S prints the
data stack in signed decimal as "(", " n" for each cell from the deepest,
then " ) ".

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== EMIT writes one byte
--- stdin
72 EMIT 105 EMIT
--- stdout noeol
Hi

=== EMIT writes the low 8 bits of the cell
--- stdin
321 EMIT -191 EMIT 16706 EMIT
--- stdout noeol
AAB

=== EMIT writes any byte, zero and newline included
--- stdin
0 EMIT 255 EMIT 10 EMIT 128 EMIT
--- stdout whole esc noeol
\0\xff\n\x80END OF FILE
Enter to continue...

=== EMIT takes its cell off the stack
--- stdin
9 65 EMIT .S
--- stdout noeol
A( 9 ) 

=== TELL writes len bytes from addr
--- stdin
KEYBUF 9 TELL
--- stdout noeol
KEYBUF 9 

=== TELL takes two cells and writes zero bytes as they are
--- stdin
7 DP @ 3 TELL .S
--- stdout whole esc noeol
\0\0\0( 7 ) END OF FILE
Enter to continue...

=== TELL with a length of 0 writes nothing
--- stdin
KEYBUF 0 TELL 65 EMIT .S
--- stdout noeol
A( ) 

=== EMIT and TELL inside a colon word go on with the next cell
--- stdin
: T 65 EMIT KEYBUF 1 TELL 66 EMIT ;
T T
--- stdout noeol
ATBATB

=== .S prints the stack deepest first and leaves it unchanged
--- stdin
1 2 3 .S .S DROP .S
--- stdout noeol
( 1 2 3 ) ( 1 2 3 ) ( 1 2 ) 

=== .S prints signed decimal at the ends of the range
--- stdin
-2147483648 2147483647 0 -1 .S
--- stdout noeol
( -2147483648 2147483647 0 -1 ) 

=== .S prints in decimal whatever BASE holds
--- stdin
16 BASE ! -1 FF 10 .S
--- stdout noeol
( -1 255 16 ) 

=== .S output keeps its place among EMIT and TELL output
--- stdin
65 EMIT 1 .S 66 EMIT 2 .S KEYBUF 2 TELL
--- stdout noeol
A( 1 ) B( 1 2 ) 65

=== .S inside a colon word goes on with the next cell
--- stdin
: T 5 .S 66 EMIT ;
T
--- stdout noeol
( 5 ) B

=== .S of a deep stack
--- stdin
1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 .S
--- stdout noeol
( 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 ) 
