Fault recovery, part four: faults in machine code that the session itself
made with ;CODE, and faults inside the host routines that SYSCALL reaches.
An illegal instruction and a breakpoint byte are -21; a bad address met
inside a host routine, and heap corruption that the C library notices
(which it reports on standard error before it aborts), are -9.

--- defaults tester.defaults

=== an undefined instruction and a breakpoint byte in a code word are -21
# 0F 0B is UD2, CC is INT3.
--- stdin
HEX : UD ( -- ) [ 0F C, 0B C, ] ;CODE
: BREAK ( -- ) [ CC C, ] ;CODE DECIMAL
: CALLS-UD ( -- ) 1 2 UD ;
T{ ' UD CATCH -> -21 }T
T{ ' BREAK CATCH -> -21 }T
T{ 5 6 ' CALLS-UD CATCH -> 5 6 -21 }T
T{ BASE @ -> 10 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== an uncaught illegal instruction keeps the session as it was
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
HEX : UD ( -- ) [ 0F C, 0B C, ] ;CODE
: BREAK ( -- ) [ CC C, ] ;CODE DECIMAL
: TW ( -- n ) 7 ;
SNAP 11 22 UD .S SAME TW .
BREAK 1 2 + .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW -21 
( 11 22 ) -1 -1 -1 7 UNCAUGHT THROW -21 
3 

=== a code word that loses IP faults at its NEXT, and CATCH still gets the -9
# 31 F6 is XOR ESI,ESI: the NEXT that ;CODE appends then reads address 0.
--- stdin
HEX : LOSE-IP ( -- ) [ 31 C, F6 C, ] ;CODE DECIMAL
T{ 4 ' LOSE-IP CATCH -> 4 -9 }T
T-SUMMARY
LOSE-IP 1 2 + .
--- stdout noeol
1 tests, 0 failed
UNCAUGHT THROW -9 
3 

=== a fault in a code word made of CMOVE is caught with the right IP
# CMOVE borrows ESI, which holds IP, for its source. With the source in
# THROW's own body, a fault taken with ESI as IP would look like a fault
# inside THROW and restart the interpreter instead of reaching CATCH.
--- stdin
: MY-CMOVE ( src dest len -- ) INLINE CMOVE ;CODE
: INTO-NOWHERE ( -- ) ['] THROW 8 + 0 4 MY-CMOVE ;
T{ 7 ' INTO-NOWHERE CATCH -> 7 -9 }T
T{ HERE 100 + HERE 8 MY-CMOVE 1 -> 1 }T
T-SUMMARY
--- stdout
2 tests, 0 failed

=== bad addresses inside host routines reached through SYSCALL are -9
--- stdin
: MEMSET-BAD ( -- x ) 16 0 -1 SYS_MEMSET SYSCALL3 ;
: MEMMOVE-FROM-0 ( -- x ) 16 0 HERE SYS_MEMMOVE SYSCALL3 ;
: MEMMOVE-TO-0 ( -- x ) 16 HERE 0 SYS_MEMMOVE SYSCALL3 ;
: GETENV-0 ( -- x ) 0 SYS_GETENV SYSCALL1 ;
T{ ' MEMSET-BAD CATCH -> -9 }T
T{ ' MEMMOVE-FROM-0 CATCH -> -9 }T
T{ ' MEMMOVE-TO-0 CATCH -> -9 }T
T{ ' GETENV-0 CATCH -> -9 }T
T{ 3 ' MEMSET-BAD CATCH -> 3 -9 }T
T{ 16 0 HERE SYS_MEMSET SYSCALL3 -> HERE }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== an uncaught fault in a host routine keeps the session as it was
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: BOTTOM ( -- ) S0 @ 4- @ .  S0 @ 8 - @ . ;
SNAP 11 22 16 0 -1 SYS_MEMSET SYSCALL3 SAME BOTTOM DROPALL
SNAP 11 22 0 SYS_GETENV SYSCALL1 SAME BOTTOM DROPALL
1 2 + .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW -9 
-1 -1 -1 11 22 UNCAUGHT THROW -9 
-1 -1 -1 11 22 3 

=== a bad buffer given to the write service is its error result, not a fault
# The kernel checks the buffer and the call returns -1.
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
5 0 1 SYS_WRITE SYSCALL3 . 1 2 + .
--- stdout-head
Loading quiet.fs
--- stdout noeol
-1 3 

=== a double free is -9 after the C library's report, and the heap goes on working
--- stdin
: FREE ( addr -- ) SYS_FREE SYSCALL1 DROP ;
: MALLOC ( n -- addr ) SYS_MALLOC SYSCALL1 ;
: DOUBLE-FREE ( -- ) 16 MALLOC DUP FREE FREE ;
T{ ' DOUBLE-FREE CATCH -> -9 }T
T{ 16 MALLOC 0<> -> TRUE }T
T{ 100 MALLOC DUP 0<> SWAP FREE -> TRUE }T
T-SUMMARY
--- stdout
3 tests, 0 failed
--- stderr
free(): double free detected in tcache 2

=== an uncaught double free and a free of a pointer the heap never gave are -9
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
CREATE ZEROS 64 ALLOT
: FREE ( addr -- ) SYS_FREE SYSCALL1 DROP ;
: MALLOC ( n -- addr ) SYS_MALLOC SYSCALL1 ;
16 MALLOC DUP FREE FREE 1 .
ZEROS 32 + FREE 2 .
32 MALLOC DUP 0<> . FREE 3 .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW -9 
1 UNCAUGHT THROW -9 
2 -1 3 
--- stderr
free(): double free detected in tcache 2
free(): invalid pointer
