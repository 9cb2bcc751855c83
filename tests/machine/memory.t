Cell and byte access, C@C! and CMOVE. Each case first defines P, a word
that pushes a fixed address in the free part of the data area (256 bytes
past HERE when P is compiled), which is zero-filled at start.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== ! stores a cell that @ fetches back
--- stdin
: P LIT [ DP @ 256 + , ] ;
P @ 12345 P ! P @ -1 P ! P @ .S
--- stdout noeol
( 0 12345 -1 ) 

=== ! and @ take their operands off the stack
--- stdin
: P LIT [ DP @ 256 + , ] ;
9 5 P ! .S P @ .S
--- stdout noeol
( 9 ) ( 9 5 ) 

=== cells are little-endian: 258 reads back as the bytes 2 and 1
--- stdin
: P LIT [ DP @ 256 + , ] ;
258 P ! P C@ P 1+ C@ P 2 + C@ P 3 + C@ .S
--- stdout noeol
( 2 1 0 0 ) 

=== the bytes of 305419896 lie lowest byte first
--- stdin
: P LIT [ DP @ 256 + , ] ;
305419896 P ! P C@ P 1+ C@ P 2 + C@ P 3 + C@ .S
--- stdout noeol
( 120 86 52 18 ) 

=== cells can be stored and fetched at any byte address
--- stdin
: P LIT [ DP @ 256 + , ] ;
-1 P 1+ ! P @ P 4+ @ P 1+ @ .S
--- stdout noeol
( -256 255 -1 ) 

=== +! adds to a cell and -! subtracts from it
--- stdin
: P LIT [ DP @ 256 + , ] ;
5 P ! 3 P +! P @ 10 P -! P @ -1 P +! P @ .S
--- stdout noeol
( 8 -2 -3 ) 

=== +! and -! wrap and consume both operands
--- stdin
: P LIT [ DP @ 256 + , ] ;
9 2147483647 P ! 1 P +! P @ 0 P ! 1 P -! P @ .S
--- stdout noeol
( 9 -2147483648 -1 ) 

=== C@ zero-extends: 255 stored with C! reads back as 255, not -1
--- stdin
: P LIT [ DP @ 256 + , ] ;
255 P C! P C@ -1 P C! P C@ .S
--- stdout noeol
( 255 255 ) 

=== C! stores only the low 8 bits
--- stdin
: P LIT [ DP @ 256 + , ] ;
258 P C! P C@ 65 256 * 66 + P C! P C@ .S
--- stdout noeol
( 2 66 ) 

=== C! changes exactly one byte
--- stdin
: P LIT [ DP @ 256 + , ] ;
-1 P ! 0 P 1+ C! P @ .S
--- stdout noeol
( -65281 ) 

=== C@ of a cell's address yields its low byte
--- stdin
: P LIT [ DP @ 256 + , ] ;
-2 P ! P C@ .S
--- stdout noeol
( 254 ) 

=== C@C! copies one byte and advances both addresses
--- stdin
: P LIT [ DP @ 256 + , ] ;
65 P C! 9 P P 8 + C@C! P 9 + = SWAP P 1+ = P 8 + C@ P 9 + C@ .S
--- stdout noeol
( 9 -1 -1 65 0 ) 

=== repeated C@C! copies a run of bytes
--- stdin
: P LIT [ DP @ 256 + , ] ;
1 P C! 2 P 1+ C! 3 P 2 + C!
P P 16 + C@C! C@C! C@C! 2DROP P 16 + C@ P 17 + C@ P 18 + C@ P 19 + C@ .S
--- stdout noeol
( 1 2 3 0 ) 

=== CMOVE copies a range and takes three cells
--- stdin
: P LIT [ DP @ 256 + , ] ;
305419896 P ! 9 P P 16 + 3 CMOVE .S P 16 + @ .S
--- stdout noeol
( 9 ) ( 9 3430008 ) 

=== CMOVE upward into an overlapping range repeats the first byte
--- stdin
: P LIT [ DP @ 256 + , ] ;
1 P C! 2 P 1+ C! 3 P 2 + C! 4 P 3 + C! 5 P 4+ C!
P P 1+ 4 CMOVE
P C@ P 1+ C@ P 2 + C@ P 3 + C@ P 4+ C@ P 5 + C@ .S
--- stdout noeol
( 1 1 1 1 1 0 ) 

=== CMOVE downward into an overlapping range shifts the bytes
--- stdin
: P LIT [ DP @ 256 + , ] ;
1 P C! 2 P 1+ C! 3 P 2 + C! 4 P 3 + C! 5 P 4+ C!
P 1+ P 4 CMOVE
P C@ P 1+ C@ P 2 + C@ P 3 + C@ P 4+ C@ .S
--- stdout noeol
( 2 3 4 5 5 ) 

=== CMOVE with a length of 0 copies nothing
--- stdin
: P LIT [ DP @ 256 + , ] ;
1 P C! 2 P 1+ C! 3 P 2 + C!
P P 1+ 0 CMOVE
P C@ P 1+ C@ P 2 + C@ .S
--- stdout noeol
( 1 2 3 ) 

=== CMOVE inside a colon word goes on with the next cell
--- stdin
: P LIT [ DP @ 256 + , ] ;
: T 65 EMIT P P 32 + 8 CMOVE 66 EMIT ;
1094861636 P ! T 67 EMIT P 32 + 4 TELL
--- stdout noeol
ABCDCBA

=== C@C! inside a colon word goes on with the next cell
--- stdin
: P LIT [ DP @ 256 + , ] ;
: T P P 40 + C@C! 2DROP 66 EMIT ;
65 P C! T P 40 + 1 TELL
--- stdout noeol
BA
