The host services behind the SYS_ handles and the SYSCALL words. File
cases use these helpers: SCR, a fixed scratch address in the data area; FD,
a cell there for a descriptor; DB, a data buffer; Z ( "name" -- addr ),
which copies the next word as a NUL-terminated string to SCR; W ( "word" --
len ), which copies the next word to DB; and STRLEN ( addr -- len ) for
NUL-terminated strings. A call is written with its last argument pushed
first: count, buffer, descriptor, then SYS_READ SYSCALL3.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== the fourteen service handles are distinct
--- stdin
0
SYS_BRK SYS_EXIT = + SYS_BRK SYS_OPEN = + SYS_BRK SYS_CLOSE = + SYS_BRK SYS_READ = + SYS_BRK SYS_WRITE = + SYS_BRK SYS_CREAT = + SYS_BRK SYS_LSEEK = + SYS_BRK SYS_GETENV = + SYS_BRK SYS_MALLOC = + SYS_BRK SYS_FREE = + SYS_BRK SYS_REALLOC = + SYS_BRK SYS_MEMSET = + SYS_BRK SYS_MEMMOVE = +
SYS_EXIT SYS_OPEN = + SYS_EXIT SYS_CLOSE = + SYS_EXIT SYS_READ = + SYS_EXIT SYS_WRITE = + SYS_EXIT SYS_CREAT = + SYS_EXIT SYS_LSEEK = + SYS_EXIT SYS_GETENV = + SYS_EXIT SYS_MALLOC = + SYS_EXIT SYS_FREE = + SYS_EXIT SYS_REALLOC = + SYS_EXIT SYS_MEMSET = + SYS_EXIT SYS_MEMMOVE = +
SYS_OPEN SYS_CLOSE = + SYS_OPEN SYS_READ = + SYS_OPEN SYS_WRITE = + SYS_OPEN SYS_CREAT = + SYS_OPEN SYS_LSEEK = + SYS_OPEN SYS_GETENV = + SYS_OPEN SYS_MALLOC = + SYS_OPEN SYS_FREE = + SYS_OPEN SYS_REALLOC = + SYS_OPEN SYS_MEMSET = + SYS_OPEN SYS_MEMMOVE = +
SYS_CLOSE SYS_READ = + SYS_CLOSE SYS_WRITE = + SYS_CLOSE SYS_CREAT = + SYS_CLOSE SYS_LSEEK = + SYS_CLOSE SYS_GETENV = + SYS_CLOSE SYS_MALLOC = + SYS_CLOSE SYS_FREE = + SYS_CLOSE SYS_REALLOC = + SYS_CLOSE SYS_MEMSET = + SYS_CLOSE SYS_MEMMOVE = +
SYS_READ SYS_WRITE = + SYS_READ SYS_CREAT = + SYS_READ SYS_LSEEK = + SYS_READ SYS_GETENV = + SYS_READ SYS_MALLOC = + SYS_READ SYS_FREE = + SYS_READ SYS_REALLOC = + SYS_READ SYS_MEMSET = + SYS_READ SYS_MEMMOVE = +
SYS_WRITE SYS_CREAT = + SYS_WRITE SYS_LSEEK = + SYS_WRITE SYS_GETENV = + SYS_WRITE SYS_MALLOC = + SYS_WRITE SYS_FREE = + SYS_WRITE SYS_REALLOC = + SYS_WRITE SYS_MEMSET = + SYS_WRITE SYS_MEMMOVE = +
SYS_CREAT SYS_LSEEK = + SYS_CREAT SYS_GETENV = + SYS_CREAT SYS_MALLOC = + SYS_CREAT SYS_FREE = + SYS_CREAT SYS_REALLOC = + SYS_CREAT SYS_MEMSET = + SYS_CREAT SYS_MEMMOVE = +
SYS_LSEEK SYS_GETENV = + SYS_LSEEK SYS_MALLOC = + SYS_LSEEK SYS_FREE = + SYS_LSEEK SYS_REALLOC = + SYS_LSEEK SYS_MEMSET = + SYS_LSEEK SYS_MEMMOVE = +
SYS_GETENV SYS_MALLOC = + SYS_GETENV SYS_FREE = + SYS_GETENV SYS_REALLOC = + SYS_GETENV SYS_MEMSET = + SYS_GETENV SYS_MEMMOVE = +
SYS_MALLOC SYS_FREE = + SYS_MALLOC SYS_REALLOC = + SYS_MALLOC SYS_MEMSET = + SYS_MALLOC SYS_MEMMOVE = +
SYS_FREE SYS_REALLOC = + SYS_FREE SYS_MEMSET = + SYS_FREE SYS_MEMMOVE = +
SYS_REALLOC SYS_MEMSET = + SYS_REALLOC SYS_MEMMOVE = +
SYS_MEMSET SYS_MEMMOVE = +
.S
--- stdout noeol
( 0 ) 

=== SYS_BRK gives the same end of the data area whatever the SYSCALL word
--- stdin
9 SYS_BRK SYSCALL0 0 SYS_BRK SYSCALL1 OVER = SWAP 1 2 SYS_BRK SYSCALL2 OVER = SWAP 1 2 3 SYS_BRK SYSCALL3 = .S
--- stdout noeol
( 9 -1 -1 -1 ) 

=== the data area ends 262144 bytes after its start, 259856 past HERE at start-up
--- stdin
SYS_BRK SYSCALL0 DP @ - .S
--- stdout noeol
( 259856 ) 

=== each SYSCALL word drops its argument cells and pushes one result
--- stdin
7 SYS_BRK SYSCALL0 DROP 1 SYS_BRK SYSCALL1 DROP 1 2 SYS_BRK SYSCALL2 DROP 1 2 3 SYS_BRK SYSCALL3 DROP .S
--- stdout noeol
( 7 ) 

=== a SYSCALL inside a colon word goes on with the next cell, the return stack unchanged
--- stdin
: T RSP@ 5 SYS_BRK SYSCALL1 DROP 6 7 SYS_BRK SYSCALL2 DROP RSP@ = 66 EMIT ;
T 67 EMIT .S
--- stdout noeol
BC( -1 ) 

=== a routine reached through SYSCALL0 that changes ESI does not disturb the threaded code
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
190 SCR ! -1010814720 SCR 4+ !
: T SCR SYSCALL0 65 EMIT ;
T 66 EMIT .S
--- stdout noeol
AB( 0 ) 

=== SYS_MALLOC gives a non-zero block outside the data area; SYS_FREE leaves one cell
--- stdin
: START LIT [ 0 SYS_BRK SYSCALL1 262144 - , ] ;
100 SYS_MALLOC SYSCALL1 DUP 0<> OVER START - 262144 U/MOD SWAP DROP 0<> -ROT SYS_FREE SYSCALL1 DROP .S
--- stdout noeol
( -1 -1 ) 

=== a heap block can be written and read
--- stdin
100 SYS_MALLOC SYSCALL1 DUP 12345 SWAP ! DUP 96 + -7 SWAP ! DUP @ OVER 96 + @ -ROT SYS_FREE SYSCALL1 DROP .S
--- stdout noeol
( 12345 -7 ) 

=== SYS_REALLOC keeps the contents of a block it grows
--- stdin
8 SYS_MALLOC SYSCALL1 DUP 777 SWAP ! 100000 SWAP SYS_REALLOC SYSCALL2 DUP 0<> OVER @ -ROT SYS_FREE SYSCALL1 DROP .S
--- stdout noeol
( -1 777 ) 

=== SYS_REALLOC of 0 allocates a new block
--- stdin
16 0 SYS_REALLOC SYSCALL2 DUP 0<> SWAP SYS_FREE SYSCALL1 DROP .S
--- stdout noeol
( -1 ) 

=== SYS_MEMSET fills count bytes with the low 8 bits of the value and returns the address
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
5 321 SCR SYS_MEMSET SYSCALL3 SCR = SCR @ SCR 4+ C@ SCR 5 + C@ .S
--- stdout noeol
( -1 1094795585 65 0 ) 

=== SYS_MEMMOVE copies an overlapping range as if through a buffer
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
1 SCR C! 2 SCR 1+ C! 3 SCR 2 + C! 4 SCR 3 + C! 5 SCR 4+ C!
4 SCR SCR 1+ SYS_MEMMOVE SYSCALL3 SCR 1+ = SCR C@ SCR 1+ C@ SCR 2 + C@ SCR 3 + C@ SCR 4+ C@ .S
--- stdout noeol
( -1 1 1 2 3 4 ) 

=== SYS_MEMMOVE downward into an overlapping range
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
1 SCR C! 2 SCR 1+ C! 3 SCR 2 + C! 4 SCR 3 + C! 5 SCR 4+ C!
4 SCR 1+ SCR SYS_MEMMOVE SYSCALL3 SCR = SCR C@ SCR 1+ C@ SCR 2 + C@ SCR 3 + C@ SCR 4+ C@ .S
--- stdout noeol
( -1 2 3 4 5 5 ) 

=== SYS_GETENV finds a variable and gives its value as a NUL-terminated string
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
: STRLEN DUP DUP C@ 0BRANCH [ 16 , ] 1+ BRANCH [ -24 , ] SWAP - ;
Z TARNWICK_PROBE SYS_GETENV SYSCALL1 DUP STRLEN TELL
--- stdout noeol
hello world
--- env TARNWICK_PROBE
hello world

=== SYS_GETENV matches the name with its letter case
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
Z tarnwick_probe SYS_GETENV SYSCALL1 Z Tarnwick_Probe SYS_GETENV SYSCALL1 Z TARNWICK_PROBE SYS_GETENV SYSCALL1 0<> .S
--- stdout noeol
( 0 0 -1 ) 
--- env TARNWICK_PROBE
yes

=== SYS_GETENV gives 0 for a name that is not set
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
Z TARNWICK_SURELY_UNSET_NAME SYS_GETENV SYSCALL1 .S
--- stdout noeol
( 0 ) 

=== SYS_GETENV of a variable set to the empty string gives an empty string
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
: STRLEN DUP DUP C@ 0BRANCH [ 16 , ] 1+ BRANCH [ -24 , ] SWAP - ;
Z TARNWICK_EMPTY SYS_GETENV SYSCALL1 DUP 0<> SWAP STRLEN .S
--- stdout noeol
( -1 0 ) 
--- env TARNWICK_EMPTY

=== SYS_OPEN, SYS_READ and SYS_CLOSE read an existing file
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z data.txt SYS_OPEN SYSCALL3 FD ! FD @ 2 >
100 DB FD @ SYS_READ SYSCALL3 DUP DB SWAP TELL
100 DB FD @ SYS_READ SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
hello world
( -1 12 0 0 ) 
--- file data.txt
hello world

=== SYS_READ reads at most count bytes and goes on where it stopped
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z data.txt SYS_OPEN SYSCALL3 FD !
4 DB FD @ SYS_READ SYSCALL3 DB 4 TELL 4 DB FD @ SYS_READ SYSCALL3 DB 4 TELL .S
--- stdout noeol
abcdefgh( 4 4 ) 
--- file data.txt
abcdefghij

=== SYS_OPEN of a missing file without O_CREAT gives -1
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z missing.txt SYS_OPEN SYSCALL3 0 O_RDWR Z missing.txt SYS_OPEN SYSCALL3 .S
--- stdout noeol
( -1 -1 ) 

=== SYS_CREAT makes a new file that the descriptor writes to
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR Z out.txt SYS_CREAT SYSCALL2 FD ! FD @ 2 > W hello DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( -1 5 0 ) 
--- expect-file out.txt noeol
hello

=== SYS_CREAT truncates an existing file
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR Z out.txt SYS_CREAT SYSCALL2 FD ! W new DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 3 0 ) 
--- file out.txt
old content that is longer
--- expect-file out.txt noeol
new

=== the descriptor from SYS_CREAT reads as well as writes
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR Z out.txt SYS_CREAT SYSCALL2 FD ! W abc DB FD @ SYS_WRITE SYSCALL3
SEEK_SET 0 FD @ SYS_LSEEK SYSCALL3 0 DB ! 10 DB FD @ SYS_READ SYSCALL3 DB 3 TELL .S
--- stdout noeol
abc( 3 0 3 ) 
--- expect-file out.txt noeol
abc

=== a file created with S_READ alone still gets a descriptor open for writing
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_READ Z ro.txt SYS_CREAT SYSCALL2 FD ! W data DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 4 0 ) 
--- expect-file ro.txt noeol
data

=== O_CREAT with O_WRONLY creates a missing file
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR O_WRONLY O_CREAT OR Z made.txt SYS_OPEN SYSCALL3 FD ! W made DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 4 0 ) 
--- expect-file made.txt noeol
made

=== O_CREAT without O_TRUNC keeps an existing file and writes from its start
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR O_WRONLY O_CREAT OR Z old.txt SYS_OPEN SYSCALL3 FD ! W xy DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 2 0 ) 
--- file old.txt
long content
--- expect-file old.txt
xyng content

=== O_TRUNC cuts an existing file to length 0
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_WRONLY O_TRUNC OR Z old.txt SYS_OPEN SYSCALL3 FD ! W xy DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 2 0 ) 
--- file old.txt
long content
--- expect-file old.txt noeol
xy

=== O_APPEND makes every write go to the end, even after a seek to the start
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_WRONLY O_APPEND OR Z log.txt SYS_OPEN SYSCALL3 FD !
SEEK_SET 0 FD @ SYS_LSEEK SYSCALL3 DROP W line2 DB FD @ SYS_WRITE SYSCALL3
SEEK_SET 0 FD @ SYS_LSEEK SYSCALL3 DROP W line3 DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 5 5 0 ) 
--- file log.txt
line1
--- expect-file log.txt noeol
line1
line2line3

=== O_EXCL with O_CREAT fails on an existing file and leaves it alone
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR O_RDWR O_CREAT OR O_EXCL OR Z there.txt SYS_OPEN SYSCALL3 .S
--- stdout noeol
( -1 ) 
--- file there.txt
keep me
--- expect-file there.txt
keep me

=== O_EXCL with O_CREAT creates a missing file
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
S_IRDWR O_RDWR O_CREAT OR O_EXCL OR Z fresh.txt SYS_OPEN SYSCALL3 DUP 2 > SWAP SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( -1 0 ) 
--- expect-file fresh.txt

=== O_RDWR reads and writes through one descriptor
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDWR Z rw.txt SYS_OPEN SYSCALL3 FD ! 2 DB FD @ SYS_READ SYSCALL3 DB 2 TELL W XY DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
ab( 2 2 0 ) 
--- file rw.txt
abcdef
--- expect-file rw.txt
abXYef

=== a descriptor opened with O_RDONLY refuses writes, one opened with O_WRONLY refuses reads
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z f.txt SYS_OPEN SYSCALL3 FD ! W zz DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1
0 O_WRONLY Z f.txt SYS_OPEN SYSCALL3 FD ! 4 DB FD @ SYS_READ SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( -1 0 -1 0 ) 
--- file f.txt
same
--- expect-file f.txt
same

=== SYS_LSEEK moves the position from the start, the current position and the end
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z digits.txt SYS_OPEN SYSCALL3 FD !
SEEK_SET 4 FD @ SYS_LSEEK SYSCALL3 3 DB FD @ SYS_READ SYSCALL3 DB 3 TELL
SEEK_CUR 0 FD @ SYS_LSEEK SYSCALL3 SEEK_CUR -5 FD @ SYS_LSEEK SYSCALL3
SEEK_END -2 FD @ SYS_LSEEK SYSCALL3 10 DB FD @ SYS_READ SYSCALL3 DB 2 TELL 10 DB FD @ SYS_READ SYSCALL3 .S
--- stdout noeol
45689( 4 3 7 2 8 2 0 ) 
--- file digits.txt noeol
0123456789

=== SYS_LSEEK past the end and a write leave a zero-filled gap
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_WRONLY Z gap.txt SYS_OPEN SYSCALL3 FD ! SEEK_END 3 FD @ SYS_LSEEK SYSCALL3 W cd DB FD @ SYS_WRITE SYSCALL3 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 5 2 0 ) 
--- file gap.txt noeol
ab
--- expect-file gap.txt esc noeol
ab\0\0\0cd

=== the file services give -1 for a descriptor that is not open
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
SEEK_SET 0 99 SYS_LSEEK SYSCALL3 4 DB 99 SYS_READ SYSCALL3 4 DB 99 SYS_WRITE SYSCALL3 99 SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( -1 -1 -1 -1 ) 

=== closing a descriptor twice gives 0 and then -1
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z f.txt SYS_OPEN SYSCALL3 FD ! FD @ SYS_CLOSE SYSCALL1 FD @ SYS_CLOSE SYSCALL1 .S
--- stdout noeol
( 0 -1 ) 
--- file f.txt
x

=== SYS_WRITE to descriptor 1 writes to standard output
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
W hi DB 1 SYS_WRITE SYSCALL3 .S
--- stdout noeol
hi( 2 ) 

=== SYS_WRITE to descriptor 2 writes to standard error
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
W oops DB 2 SYS_WRITE SYSCALL3 .S
--- stdout noeol
( 4 ) 
--- stderr noeol
oops

=== a descriptor from SYS_OPEN is a small number above the standard three
--- stdin
: SCR LIT [ DP @ 8192 + , ] ;
: FD SCR 128 + ;
: DB SCR 256 + ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
: W WORD DB SWAP DUP >R CMOVE R> ;
0 O_RDONLY Z f.txt SYS_OPEN SYSCALL3 0 O_RDONLY Z f.txt SYS_OPEN SYSCALL3 OVER - SWAP 2 > .S
--- stdout noeol
( 1 -1 ) 
--- file f.txt
x
