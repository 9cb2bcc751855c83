Fault recovery, part one: bad addresses and division faults become THROWs
with the standard codes (-9 invalid address, -10 division by zero, -11
result out of range), which CATCH sees like any other. An uncaught one
prints "UNCAUGHT THROW n" and the session goes on with the dictionary,
HERE, LATEST and BASE as they were.

CATCH gives back the depth the stack had below the execution token, so a
word that faults after taking k operands leaves k cells of no defined
content under the code; NIP removes them.

The uncaught cases take a snapshot with SNAP and print three flags with
SAME: HERE, LATEST and BASE each unchanged. BOTTOM prints the two deepest
cells, which a fault above them must not disturb.

--- defaults tester.defaults

=== every memory-reading and memory-writing primitive reports -9 for address 0
--- stdin
T{ 0 ' @ CATCH NIP -> -9 }T
T{ 0 ' C@ CATCH NIP -> -9 }T
T{ 1 0 ' ! CATCH NIP NIP -> -9 }T
T{ 1 0 ' C! CATCH NIP NIP -> -9 }T
T{ 1 0 ' +! CATCH NIP NIP -> -9 }T
T{ 1 0 ' -! CATCH NIP NIP -> -9 }T
T{ 0 HERE ' C@C! CATCH NIP NIP -> -9 }T
T{ 0 HERE 4 ' CMOVE CATCH NIP NIP NIP -> -9 }T
T{ HERE 0 4 ' CMOVE CATCH NIP NIP NIP -> -9 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== addresses at the top of the address space and in the first page are invalid too
--- stdin
T{ -1 ' @ CATCH NIP -> -9 }T
T{ -1 ' C@ CATCH NIP -> -9 }T
T{ -4096 ' @ CATCH NIP -> -9 }T
T{ 4095 ' C@ CATCH NIP -> -9 }T
T{ 7 4096 ' ! CATCH NIP NIP -> -9 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== internal routines that read through an address report -9 as well
# >CFA, (FIND), NUMBER and HEADER, call internal routines or borrow IP's
# register; the fault is resumed from the record they keep.
--- stdin
VARIABLE L0  LATEST @ L0 !
T{ 0 ' >CFA CATCH NIP -> -9 }T
T{ 0 5 ' (FIND) CATCH NIP NIP -> -9 }T
T{ 0 5 ' NUMBER CATCH NIP NIP -> -9 }T
T{ 0 5 ' HEADER, CATCH NIP NIP -> -9 }T
T{ LATEST @ -> L0 @ }T
T{ 0 ' STRLEN CATCH NIP -> -9 }T
T{ 0 3 ' CSTRING CATCH NIP NIP -> -9 }T
T{ 0 ' 2@ CATCH NIP -> -9 }T
T{ 0 ' ? CATCH NIP -> -9 }T
T-SUMMARY
--- stdout
9 tests, 0 failed

=== a fault inside colon definitions unwinds to the newest CATCH
--- stdin
: PEEK ( addr -- x ) @ ;
: POKE ( x addr -- ) ! ;
: DEEPER ( addr -- x ) 1 2 ROT PEEK ;
: GUARDED ( addr -- x code ) ['] PEEK CATCH ;
: RETHROW ( addr -- ) ['] PEEK CATCH THROW ;
T{ 0 ' PEEK CATCH NIP -> -9 }T
T{ 5 0 ' POKE CATCH NIP NIP -> -9 }T
T{ 0 ' DEEPER CATCH NIP -> -9 }T
T{ 0 GUARDED NIP -> -9 }T
T{ 0 ' RETHROW CATCH NIP -> -9 }T
T{ 7 8 0 ' PEEK CATCH NIP -> 7 8 -9 }T
T{ HERE PEEK HERE ' PEEK CATCH -> HERE @ HERE @ 0 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== an uncaught bad address is reported and the session goes on as it was
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: BOTTOM ( -- ) S0 @ 4- @ .  S0 @ 8 - @ . ;
: TW ( -- n ) 7 ;
SNAP 11 22 0 @ SAME BOTTOM DROPALL
SNAP 11 22 0 C@ SAME BOTTOM DROPALL
SNAP 11 22 1 0 ! SAME BOTTOM DROPALL
SNAP 11 22 0 HERE 8 CMOVE SAME BOTTOM DROPALL
SNAP 11 22 -1 @ SAME BOTTOM DROPALL
1 2 + . TW .
HEX SNAP 0 @ SAME DECIMAL 1 2 + .
--- stdout noeol
UNCAUGHT THROW -9 
-1 -1 -1 11 22 UNCAUGHT THROW -9 
-1 -1 -1 11 22 UNCAUGHT THROW -9 
-1 -1 -1 11 22 UNCAUGHT THROW -9 
-1 -1 -1 11 22 UNCAUGHT THROW -9 
-1 -1 -1 11 22 3 7 UNCAUGHT THROW -9 
-1 -1 -1 3 

=== a fault in the middle of a typed line keeps the rest of the line
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 . 0 @ 2 . 0 C@ 3 .
4 .
--- stdout-head
Loading quiet.fs
--- stdout noeol
1 UNCAUGHT THROW -9 
2 UNCAUGHT THROW -9 
3 4 

=== a fault while a definition is compiled leaves the definition open
# The uncaught THROW keeps STATE and the input: after [ the fault runs in
# interpret state, ] resumes compiling and ; finishes the word.
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: FIVE [ 0 @ ] 5 ; FIVE .
: SIX 6 [ 0 C@
] ; SIX .
--- stdout-head
Loading quiet.fs
--- stdout noeol
UNCAUGHT THROW -9 
5 UNCAUGHT THROW -9 
6 

=== a fault in a loaded file is reported and the file goes on to its end
# Unlike a parse error, the fault drops nothing: the rest of the file is
# read, later files load and the prelude runs to its last line, which
# hides WELCOME (after a parse error WELCOME stays visible).
--- file first.fs
1 . 0 @ 2 .
3 .
--- file second.fs
: TEST-MODE ;
4 .
--- args
/f:first.fs
/f:second.fs
--- stdin
S" WELCOME" (FIND) 0= . BYE
--- stdout whole
Loading first.fs
1 UNCAUGHT THROW -9 
2 3 Loading second.fs
4 -1 
BYE EXECUTED.
--- status
0

=== division by zero is -10 in /MOD, U/MOD, / and MOD
--- stdin
T{ 5 0 ' /MOD CATCH NIP NIP -> -10 }T
T{ 5 0 ' U/MOD CATCH NIP NIP -> -10 }T
T{ 5 0 ' / CATCH NIP NIP -> -10 }T
T{ 5 0 ' MOD CATCH NIP NIP -> -10 }T
T{ 0 0 ' /MOD CATCH NIP NIP -> -10 }T
T{ -1 0 ' U/MOD CATCH NIP NIP -> -10 }T
T{ -2147483648 0 ' /MOD CATCH NIP NIP -> -10 }T
T{ 9 5 0 ' /MOD CATCH NIP NIP -> 9 -10 }T
: QUOT ( a b -- q ) / ;
: QUOT-OF-7 ( b -- q ) 7 SWAP QUOT ;
T{ 0 ' QUOT-OF-7 CATCH NIP -> -10 }T
T{ 2 QUOT-OF-7 -> 3 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== the one signed division whose quotient does not fit is -11
--- stdin
T{ -2147483648 -1 ' /MOD CATCH NIP NIP -> -11 }T
T{ -2147483648 -1 ' / CATCH NIP NIP -> -11 }T
T{ -2147483648 -1 ' MOD CATCH NIP NIP -> -11 }T
T{ -2147483648 -1 U/MOD -> -2147483648 0 }T
T{ -2147483648 1 /MOD -> 0 -2147483648 }T
T{ -2147483647 -1 /MOD -> 0 2147483647 }T
T{ 2147483647 -1 /MOD -> 0 -2147483647 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== uncaught division faults keep the session and the cells below the operands
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: BOTTOM ( -- ) S0 @ 4- @ .  S0 @ 8 - @ . ;
SNAP 11 22 5 0 /MOD SAME BOTTOM DROPALL
SNAP 11 22 5 0 U/MOD SAME BOTTOM DROPALL
SNAP 11 22 5 0 / SAME BOTTOM DROPALL
SNAP 11 22 5 0 MOD SAME BOTTOM DROPALL
SNAP 11 22 -2147483648 -1 /MOD SAME BOTTOM DROPALL
7 2 /MOD . .
--- stdout noeol
UNCAUGHT THROW -10 
-1 -1 -1 11 22 UNCAUGHT THROW -10 
-1 -1 -1 11 22 UNCAUGHT THROW -10 
-1 -1 -1 11 22 UNCAUGHT THROW -10 
-1 -1 -1 11 22 UNCAUGHT THROW -11 
-1 -1 -1 11 22 3 1 

=== printing a number in BASE 0 is -10, and BASE is made decimal for the report
--- stdin
: BASE0. ( n -- ) 0 BASE ! . ;
: BASE0U. ( u -- ) 0 BASE ! U. ;
T{ 5 ' BASE0. CATCH NIP BASE @ -> -10 10 }T
T{ 5 ' BASE0U. CATCH NIP BASE @ -> -10 10 }T
T{ HEX 5 ' BASE0. CATCH NIP BASE @ DECIMAL -> -10 10 }T
T-SUMMARY
5 0 BASE ! . BASE @ .
5 HEX 0 BASE ! . BASE @ .
--- stdout noeol
3 tests, 0 failed
UNCAUGHT THROW -10 
10 UNCAUGHT THROW -10 
10 

=== printing a number in BASE 1 never ends its recursion: -5, and BASE 10 again
--- stdin
: BASE1. ( n -- ) 1 BASE ! . ;
T{ 5 ' BASE1. CATCH NIP BASE @ -> -5 10 }T
T-SUMMARY
5 1 BASE ! . BASE @ .
--- stdout noeol
1 tests, 0 failed
UNCAUGHT THROW -5 
10 

=== a BASE of 2 or more is left as it was by a fault
--- stdin
: PEEK-IN-HEX ( addr -- ) HEX @ ;
T{ 0 ' PEEK-IN-HEX CATCH NIP BASE @ DECIMAL -> -9 16 }T
T{ 2 BASE ! 0 ' PEEK-IN-HEX CATCH DROP DROP BASE @ DECIMAL -> 16 }T
T-SUMMARY
2 BASE ! 0 @ BASE @ DECIMAL .
--- stdout noeol
2 tests, 0 failed
UNCAUGHT THROW -1001 
2 

=== a fault after the built-in QUIT's body was written over restarts through a copy
# The prelude's QUIT ends by calling the built-in one: its fourth body
# cell is that word's CFA. With BAD in place of R0, the built-in QUIT
# faults as it starts; the handler sees the changed body and restarts
# through its own copy of the loop, for a fault and for a THROW that
# ends in QUIT alike.
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
' QUIT 4+ 3 CELLS + @ CONSTANT BUILT-IN-QUIT
: BAD ( -- ) 0 @ ;
' BAD BUILT-IN-QUIT 4+ !
0 @ 1 2 + .
-7 THROW 4 5 + . BYE
--- stdout whole
Loading quiet.fs
UNCAUGHT THROW -9 
3 UNCAUGHT THROW -7 
UNCAUGHT THROW -9 
9 
BYE EXECUTED.
--- status
0
