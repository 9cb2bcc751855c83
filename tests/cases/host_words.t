The host access words: Z" STRLEN CSTRING, the arguments and the
environment, GET-BRK and UNUSED, the file words on files the cases make,
and PERROR.

--- defaults quiet.defaults

=== Z" while interpreting builds a NUL-terminated string at HERE without moving HERE
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
VARIABLE H
T{ HERE H ! Z" abc" HERE H @ = -> H @ -1 }T
T{ H @ C@ H @ 1+ C@ H @ 2 + C@ H @ 3 + C@ -> 97 98 99 0 }T
T{ Z" abc" STRLEN -> 3 }T
T{ HERE H ! Z" " DUP H @ = SWAP C@ -> -1 0 }T
T{ Z" two words" STRLEN -> 9 }T
\ The string runs on across the end of a line, taking the newline.
T{ Z" ab
cd" DUP STRLEN SWAP 2 + C@ -> 5 10 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
6 tests, 0 failed

=== Z" compiled is LITSTRING, the length with the zero byte, the bytes, filler and DROP
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: ZT Z" abc" ;
T{ ' ZT 4+ @ ' LITSTRING = ' ZT 8 + @ ' ZT 12 + @ -> -1 4 6513249 }T
T{ ' ZT 16 + @ ' DROP = ' ZT 20 + @ ' EXIT = -> -1 -1 }T
T{ ZT ' ZT 12 + = ZT ZT = -> -1 -1 }T
T{ ZT STRLEN -> 3 }T
: ZE Z" " ;
T{ ' ZE 8 + @ ' ZE 12 + C@ ' ZE 16 + @ ' DROP = ZE STRLEN -> 1 0 -1 0 }T
: Z4 Z" abcd" 7 ;
T{ ' Z4 8 + @ ' Z4 12 + @ ' Z4 16 + C@ ' Z4 20 + @ ' DROP = -> 5 1684234849 0 -1 }T
T{ Z4 SWAP STRLEN -> 7 4 }T
\ HERE stays a multiple of 4 after the string.
T{ : Z5 Z" x" ; HERE 3 AND -> 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
8 tests, 0 failed

=== STRLEN counts up to the first zero byte; CSTRING copies to HERE and ends with a zero
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
CREATE B 16 ALLOT
: FILLB ( -- ) 16 0 DO 120 B I + C! LOOP ;
T{ FILLB 0 B 5 + C! B STRLEN -> 5 }T
T{ 0 B C! B STRLEN -> 0 }T
T{ FILLB 0 B 15 + C! B 3 + STRLEN -> 12 }T
VARIABLE H
T{ HERE H ! FILLB S" hello" DROP 5 CSTRING DUP H @ = HERE H @ = -> H @ -1 -1 }T
T{ H @ STRLEN H @ C@ H @ 4 + C@ -> 5 104 111 }T
T{ B 3 CSTRING STRLEN -> 3 }T
T{ B 0 CSTRING C@ -> 0 }T
\ The source is left as it was.
T{ B C@ B 3 + C@ -> 120 120 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
8 tests, 0 failed

=== ARGC and ARGV give the command-line arguments, the program name first
--- fixture tester.fs
--- args
/f:tester.fs
two words

-x
--- stdin
T{ ARGC -> 5 }T
: S= ( a1 u1 a2 u2 -- f ) -ROT OVER <> IF DROP 2DROP FALSE EXIT THEN
    TRUE SWAP 0 ?DO 2 PICK I + C@ 2 PICK I + C@ <> IF DROP FALSE THEN LOOP NIP NIP ;
T{ 1 ARGV S" /f:tester.fs" S= -> -1 }T
T{ 2 ARGV S" two words" S= -> -1 }T
T{ 3 ARGV NIP -> 0 }T
T{ 4 ARGV S" -x" S= -> -1 }T
\ Argument 0 is the program's own name, ending in tarnwick.
T{ 0 ARGV TUCK + 8 - SWAP 8 >= SWAP 8 S" tarnwick" S= -> -1 -1 }T
T{ 2 ARGV DROP 9 + C@ -> 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
7 tests, 0 failed

=== ARGV outside 0 to ARGC-1 gives an empty string
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ ARGC ARGV NIP -> 0 }T
T{ 5 ARGV NIP -> 0 }T
T{ 1000000 ARGV NIP -> 0 }T
T{ -1 ARGV NIP -> 0 }T
T{ -2147483648 ARGV NIP -> 0 }T
T{ 7 ARGC ARGV 2DROP -> 7 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
6 tests, 0 failed

=== GETENV gives a variable's value; an unset name gives an empty string
--- env TW_PROBE
hello there
--- env TW_EMPTY

--- stdin
S" TW_PROBE" GETENV DUP . TELL CR
S" TW_NOT_SET_ANYWHERE" GETENV . DROP DEPTH . CR
S" TW_EMPTY" GETENV . DROP CR
: G S" TW_PROBE" GETENV ; G TELL CR
S" TW_PROBE" GETENV DROP 11 + C@ . CR
--- stdout
11 hello there
0 0 
0 
hello there
0 

=== ENVIRON gives the entries as NAME=value; outside the array an empty string
--- fixture tester.fs
--- args
/f:tester.fs
--- env TW_PROBE
hello
--- stdin
: S= ( a1 u1 a2 u2 -- f ) -ROT OVER <> IF DROP 2DROP FALSE EXIT THEN
    TRUE SWAP 0 ?DO 2 PICK I + C@ 2 PICK I + C@ <> IF DROP FALSE THEN LOOP NIP NIP ;
\ The number of entries: the first n whose ENVIRON is empty.
: COUNT-ENV ( -- n ) 0 BEGIN DUP ENVIRON NIP WHILE 1+ REPEAT ;
: MATCHES ( -- n ) 0 COUNT-ENV 0 ?DO I ENVIRON S" TW_PROBE=hello" S= IF 1+ THEN LOOP ;
T{ COUNT-ENV 0> -> -1 }T
T{ MATCHES -> 1 }T
T{ COUNT-ENV ENVIRON NIP -> 0 }T
T{ COUNT-ENV 1- ENVIRON NIP 0> -> -1 }T
T{ 100000 ENVIRON NIP -> 0 }T
T{ -1 ENVIRON NIP -2147483648 ENVIRON NIP -> 0 0 }T
\ Entry n is the n-th cell of the host's environment array.
T{ 0 ENVIRON DROP _ENVIRON @ @ @ = -> -1 }T
T{ COUNT-ENV 1- DUP ENVIRON DROP SWAP CELLS _ENVIRON @ @ + @ = -> -1 }T
T{ COUNT-ENV CELLS _ENVIRON @ @ + @ -> 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
9 tests, 0 failed

=== GET-BRK is the end of the data area and UNUSED the whole cells left before it
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ GET-BRK -> 0 SYS_BRK SYSCALL1 }T
T{ UNUSED -> GET-BRK HERE - 4 / }T
VARIABLE U
T{ UNUSED U ! 8 ALLOT UNUSED U @ - -> -2 }T
T{ UNUSED U ! 1 ALLOT UNUSED U @ - -> -1 }T
T{ UNUSED U ! 3 ALLOT UNUSED U @ - -> 0 }T
T{ UNUSED U ! 1 ALLOT UNUSED U @ - -> -1 }T
T{ UNUSED U ! -1000 ALLOT UNUSED U @ - 1000 ALLOT -> 250 }T
ALIGN
\ The oldest header, DROP's, starts the 262144-byte data area.
: OLDEST ( -- header ) LATEST @ BEGIN DUP @ WHILE @ REPEAT ;
T{ GET-BRK OLDEST - -> 262144 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
8 tests, 0 failed

=== R/O R/W and OP
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ R/O R/W -> 0 2 }T
T{ OP -> SYS_OPEN }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
2 tests, 0 failed

=== CREATE-FILE makes a new file; written through the write service and closed
--- stdin
VARIABLE FD
S" made.txt" R/W CREATE-FILE . DUP FD ! 2 > .
: W ( addr len -- ) SWAP FD @ SYS_WRITE SYSCALL3 . ;
S" first line" W  10 BUF C!  1 BUF FD @ SYS_WRITE SYSCALL3 .
CR FD @ CLOSE-FILE . FD @ CLOSE-FILE .
--- stdout noeol
0 -1 10 1 
0 1 
--- expect-file made.txt
first line

=== CREATE-FILE cuts an existing file to length 0
--- file old.txt
old contents that must go
--- stdin
S" old.txt" R/W CREATE-FILE . CLOSE-FILE .
--- stdout noeol
0 0 
--- expect-file old.txt

=== CREATE-FILE from a colon word, its name compiled, replaces the contents
--- file old.txt
old contents that must go
--- stdin
: REMAKE S" old.txt" R/W CREATE-FILE . DUP >R 3 S" new" DROP -ROT SYS_WRITE SYSCALL3 . R> CLOSE-FILE . ;
REMAKE
--- stdout noeol
0 3 0 
--- expect-file old.txt noeol
new

=== CREATE-FILE with R/O makes a file that cannot be written through that descriptor
--- stdin
S" ro.txt" R/O CREATE-FILE . DUP 1 S" x" DROP -ROT SYS_WRITE SYSCALL3 . CLOSE-FILE .
--- stdout noeol
0 -1 0 
--- expect-file ro.txt

=== CREATE-FILE and OPEN-FILE that fail leave -1 1 and print nothing
--- stdin
S" no/such/dir/x.txt" R/W CREATE-FILE . .
S" nosuchfile.txt" R/O OPEN-FILE . .
S" nosuchfile.txt" R/W OPEN-FILE . .
S" " R/O OPEN-FILE . .
--- stdout noeol
1 -1 1 -1 1 -1 1 -1 

=== OPEN-FILE and READ-FILE read a file in pieces, then 0 0 at its end
--- file in.txt
abcdefghij
--- stdin
VARIABLE FD  CREATE B 64 ALLOT
S" in.txt" R/O OPEN-FILE . DUP FD ! 2 > . CR
B 4 FD @ READ-FILE . . B 4 TELL CR
B 64 FD @ READ-FILE . . B 7 TELL
B 64 FD @ READ-FILE . . B 64 FD @ READ-FILE . . CR
B 0 FD @ READ-FILE . . CR
FD @ CLOSE-FILE . FD @ CLOSE-FILE . CR
B 10 FD @ READ-FILE . . 999 CLOSE-FILE .
--- stdout noeol
0 -1 
0 4 abcd
0 7 efghij
0 0 0 0 
0 0 
0 1 
1 -1 1 

=== OPEN-FILE with R/W writes into an existing file, O_APPEND and O_CREAT may be ORed in
--- file rw.txt
0123456789
--- file app.txt
one
--- stdin
: W ( fd addr len -- ) SWAP -ROT SYS_WRITE SYSCALL3 . ;
S" rw.txt" R/W OPEN-FILE . DUP S" AB" W CLOSE-FILE .
S" app.txt" R/W O_APPEND OR OPEN-FILE . DUP S" two" W CLOSE-FILE .
S" fresh.txt" R/W O_CREAT OR OPEN-FILE . DUP S" new" W CLOSE-FILE .
--- stdout noeol
0 2 0 0 3 0 0 3 0 
--- expect-file rw.txt
AB23456789
--- expect-file app.txt noeol
one
two
--- expect-file fresh.txt noeol
new

=== a file written by CREATE-FILE reads back with OPEN-FILE
--- stdin
CREATE B 64 ALLOT
S" round.txt" R/W CREATE-FILE DROP DUP 5 S" hello" DROP -ROT SYS_WRITE SYSCALL3 DROP CLOSE-FILE DROP
S" round.txt" R/O OPEN-FILE DROP DUP B 64 -ROT READ-FILE . . B 5 TELL CLOSE-FILE .
--- stdout noeol
0 5 hello0 
--- expect-file round.txt noeol
hello

=== PERROR prints the string, a colon, ERRNO= and the number in the current base
--- stdin
1 S" abc" PERROR
-3 S" two words" PERROR
0 S" " PERROR
255 HEX S" hex" PERROR DECIMAL
7 8 9 S" left" PERROR .S
--- stdout noeol
abc: ERRNO=1 
two words: ERRNO=-3 
: ERRNO=0 
hex: ERRNO=FF 
left: ERRNO=9 
( 7 8 ) 
