Start-up: the S0 block (argument count, argument array, environment
array) above the empty data stack, the state of the machine when the first
console line is read (the bare machine has an empty prelude), and the
memory areas. ARG ( n -- addr ) fetches the nth entry of the argument
array; STRLEN ( addr -- len ) measures a NUL-terminated string.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== started with no arguments the argument count in the S0 block is 1
--- stdin
S0 @ @ .S
--- stdout noeol
( 1 ) 

=== the argument count counts the program name and each argument
--- args
one
two
three
--- stdin
S0 @ @ .S
--- stdout noeol
( 4 ) 

=== the argument array holds each argument as a NUL-terminated string
--- args
hello
a b c
--- stdin
: STRLEN DUP DUP C@ 0BRANCH [ 16 , ] 1+ BRANCH [ -24 , ] SWAP - ;
: ARG 4 * S0 @ 4+ @ + @ ;
1 ARG DUP STRLEN TELL 124 EMIT 2 ARG DUP STRLEN TELL 124 EMIT 2 ARG 5 + C@ .S
--- stdout noeol
hello|a b c|( 0 ) 

=== the argument array ends with a zero cell
--- args
x
y
--- stdin
: ARG 4 * S0 @ 4+ @ + @ ;
3 ARG 2 ARG 0<> .S
--- stdout noeol
( 0 -1 ) 

=== the first argument is the program name
--- stdin
: STRLEN DUP DUP C@ 0BRANCH [ 16 , ] 1+ BRANCH [ -24 , ] SWAP - ;
: ARG 4 * S0 @ 4+ @ + @ ;
0 ARG DUP STRLEN + 13 - 13 TELL
--- stdout noeol
tarnwick-bare

=== an empty argument is an empty string
--- args

z
--- stdin
: STRLEN DUP DUP C@ 0BRANCH [ 16 , ] 1+ BRANCH [ -24 , ] SWAP - ;
: ARG 4 * S0 @ 4+ @ + @ ;
1 ARG STRLEN 2 ARG STRLEN .S
--- stdout noeol
( 0 1 ) 

=== the third cell of the S0 block is the environment array
--- stdin
S0 @ 8 + @ _ENVIRON @ @ = S0 @ 8 + @ @ 0<> .S
--- stdout noeol
( -1 -1 ) 

=== the machine alone loads no /f: files
--- args
/f:boot.fs
--- stdin
65 EMIT
--- stdout noeol
A
--- file boot.fs
66 EMIT

=== at the first console line the stacks are empty, STATE is 0, BASE 10 and KEYFD 0
--- stdin
.S DSP@ S0 @ = RSP@ R0 @ = STATE @ BASE @ KEYFD @ .S
--- stdout noeol
( ) ( -1 -1 0 10 0 ) 

=== at the first console line LATEST and BUILT-IN hold the header of SYSCALL0 and HERE is 2288 bytes in
--- stdin
LATEST @ BUILT-IN @ = LATEST @ 5 + 8 TELL DP @ 0 SYS_BRK SYSCALL1 262144 - - .S
--- stdout noeol
SYSCALL0( -1 2288 ) 

=== the first line is read from the start of the input buffer
--- stdin
CURRKEY @ KEYBUF - BUFFTOP @ KEYBUF - .S
--- stdout noeol
( 10 41 ) 

=== the data area past HERE is zero-filled up to its last cell
--- stdin
DP @ @ DP @ 100000 + @ 0 SYS_BRK SYSCALL1 4- @ .S
--- stdout noeol
( 0 0 0 ) 

=== the data area is writable up to its last byte
--- stdin
-1 0 SYS_BRK SYSCALL1 4- ! 0 SYS_BRK SYSCALL1 4- @ 255 0 SYS_BRK SYSCALL1 1- C! 0 SYS_BRK SYSCALL1 1- C@ .S
--- stdout noeol
( -1 255 ) 

=== the data area starts with the built-in dictionary, DROP first
--- stdin
0 SYS_BRK SYSCALL1 262144 - 5 + 4 TELL 0 SYS_BRK SYSCALL1 262144 - @ .S
--- stdout noeol
DROP( 0 ) 
