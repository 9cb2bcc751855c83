The input stream: console lines, KEY, the cursor variables CURRKEY and
BUFFTOP, long lines read in pieces of 4096 bytes, and source files read
through KEYFD in chunks of 4096 bytes followed by the LOAD-ARG feed (a
space, LOAD-ARG, a space, a zero byte). File cases use SCR, a scratch
address, and Z ( "name" -- addr ), which copies the next word there as a
NUL-terminated string; LOAD-ARG is defined to print L.

=== a last line without a newline is not interpreted
--- stdin noeol
65 EMIT
66 EMIT
--- stdout noeol
AEND OF FILE
Enter to continue...

=== input that is one line without a newline does nothing
--- stdin noeol
65 EMIT BYE
--- stdout noeol
END OF FILE
Enter to continue...

=== empty and blank lines are skipped
--- stdin


   
	
65 EMIT
--- stdout noeol
AEND OF FILE
Enter to continue...

=== KEY takes the character right after the delimiter of KEY
--- stdin
KEY X .S
--- stdout noeol
( 88 ) END OF FILE
Enter to continue...

=== KEY can take a space
--- stdin
KEY  .S
--- stdout noeol
( 32 ) END OF FILE
Enter to continue...

=== KEY after the last word of a line takes the first character of the next line
--- stdin
KEY
Z .S
--- stdout noeol
( 90 ) END OF FILE
Enter to continue...

=== KEY can take the newline that ends a line
--- stdin
KEY 
.S
--- stdout noeol
( 10 ) END OF FILE
Enter to continue...

=== KEY gives bytes 128 to 255 as unsigned values
--- stdin esc
KEY \xe9 KEY \xff .S
--- stdout noeol
( 233 255 ) END OF FILE
Enter to continue...

=== KEY in a colon word reads the input that follows the use of the word
--- stdin
: K2 KEY KEY ;
K2 xy .S
--- stdout noeol
( 120 121 ) END OF FILE
Enter to continue...

=== KEY consumes what it reads: the interpreter goes on after it
--- stdin
KEY A KEY B 67 EMIT .S
--- stdout noeol
C( 65 66 ) END OF FILE
Enter to continue...

=== moving CURRKEY to BUFFTOP drops the rest of the line
--- stdin
BUFFTOP @ CURRKEY ! 65 EMIT
66 EMIT
--- stdout noeol
BEND OF FILE
Enter to continue...

=== advancing CURRKEY skips input bytes
--- stdin
CURRKEY @ 23 + CURRKEY ! 65 EMIT 66 EMIT
--- stdout noeol
BEND OF FILE
Enter to continue...

=== the current input ends at BUFFTOP: lowering it cuts the line
--- stdin
BUFFTOP @ 8 - BUFFTOP ! 65 EMIT 66 EMIT
67 EMIT
--- stdout noeol
ACEND OF FILE
Enter to continue...

=== a console line longer than 4096 bytes is read whole, a word across the seam included
--- stdin
65                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                            EMIT
66 EMIT
--- stdout noeol
ABEND OF FILE
Enter to continue...

=== a long console line arrives in pieces of 4096 bytes
--- stdin
BUFFTOP @ KEYBUF - .S                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                           BUFFTOP @ KEYBUF - .S
--- stdout noeol
( 4096 ) ( 4096 22 ) END OF FILE
Enter to continue...

=== a console line of exactly 4096 bytes with its newline is one piece
--- stdin
65 EMIT                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                        
BUFFTOP @ KEYBUF - .S
--- stdout noeol
A( 22 ) END OF FILE
Enter to continue...

=== a word that ends at byte 4096 is ended by the newline in the next piece
--- stdin
65                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          EMIT
BUFFTOP @ KEYBUF - .S
--- stdout noeol
A( 22 ) END OF FILE
Enter to continue...

=== a console line of more than two pieces
--- stdin
66                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                        EMIT 67 EMIT
--- stdout noeol
BCEND OF FILE
Enter to continue...

=== storing a descriptor in KEYFD makes the next refill read that file, then the LOAD-ARG feed
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
66 EMIT KEYFD @ .S
--- stdout noeol
ALB( 0 ) END OF FILE
Enter to continue...
--- file f.fs
65 EMIT

=== the rest of the console line is interpreted before the file
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD ! 69 EMIT
66 EMIT
--- stdout noeol
EALBEND OF FILE
Enter to continue...
--- file f.fs
65 EMIT

=== a word that ends the file with no newline is read whole
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
ALEND OF FILE
Enter to continue...
--- file f.fs noeol
65 EMIT

=== a file larger than 4096 bytes is read in chunks of 4096 bytes
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
( 4096 ) ( 4096 915 ) LEND OF FILE
Enter to continue...
--- file f.fs
BUFFTOP @ KEYBUF - .S                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                           BUFFTOP @ KEYBUF - .S                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                             

=== a word across the seam between two file chunks is read whole
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
BCLEND OF FILE
Enter to continue...
--- file f.fs noeol
66                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                            EMIT
67 EMIT

=== ABEND while a file is read drops only the rest of the current chunk
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
68 EMIT
--- stdout noeol
ACLDEND OF FILE
Enter to continue...
--- file f.fs
65 EMIT ABEND 66 EMIT                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          
67 EMIT

=== after ABEND in a file, reading resumes with the next chunk, possibly mid-line
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
: MIT 77 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
AMCLEND OF FILE
Enter to continue...
--- file f.fs
65 EMIT ABEND 66 EMIT                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          EMIT 67 EMIT

=== setting KEYFD to 0 by hand abandons the file without the LOAD-ARG feed
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
68 EMIT
--- stdout noeol
ABDEND OF FILE
Enter to continue...
--- file f.fs
65 EMIT 0 KEYFD ! 66 EMIT                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       67 EMIT

=== KEY reading past the end of a file takes the LOAD-ARG feed as text
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
: OAD-ARG 79 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
.S
--- stdout noeol
AO( 76 ) END OF FILE
Enter to continue...
--- file f.fs noeol
65 EMIT KEY

=== a backslash comment on the last line of a file with no newline runs into the next console line
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
66 EMIT
67 EMIT
--- stdout noeol
ACEND OF FILE
Enter to continue...
--- file f.fs noeol
65 EMIT \ a comment

=== an empty file gives the LOAD-ARG feed at once
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD ! 65 EMIT
--- stdout noeol
ALEND OF FILE
Enter to continue...
--- file f.fs

=== a file that stores another descriptor in KEYFD switches to that file for good
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: LOAD-ARG 76 EMIT ;
0 O_RDONLY Z f.fs SYS_OPEN SYSCALL3 KEYFD !
--- stdout noeol
ABLEND OF FILE
Enter to continue...
--- file f.fs
65 EMIT 0 O_RDONLY Z g.fs SYS_OPEN SYSCALL3 KEYFD !                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                             67 EMIT
--- file g.fs
66 EMIT
