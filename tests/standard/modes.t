The standard mode with the other modes. CTest runs these with --standard
before the arguments.

=== --standard --script runs a standard program as a script, its arguments after it
--- file prog.fs
#! /usr/bin/env -S tarnwick --standard --script
: greet ( -- ) ." hello " 1 argv type cr ;
greet argc .
--- args
--script
prog.fs
world
--- stdout noeol
hello world
2 
--- status
0

=== an error in a script is FILE:LINE on standard error and status 1; stdin is the script's
--- file prog.fs
key emit key emit cr
1 2 +
nonsense
." never"
--- args
--script
prog.fs
--- stdin
ab
--- stdout
ab
--- stderr
prog.fs:3: Undefined word: nonsense
--- status
1

=== --standard --native translates standard definitions, also one with locals
--- args
--native
--- stdin
: sq ( n -- n*n ) dup * ;
: diff {: a b :} a b - ;
5 sq . 7 2 diff .
see sq
see diff
--- stdout
 ok
 ok
25 5  ok
\ native code
: sq DUP * ;
 ok
\ native code
: diff {: a b :} a b - ;
 ok
--- status
0

=== --standard --native translates locals, double cells, <# #S #>, CATCH in line and a local around CATCH, with the threaded results
--- args
--native
--- stdin
: gcd ( a b -- g ) {: a b :} begin b while a b mod b to a to b repeat a ;
: norm ( x y -- n ) { x y -- n } x x * y y * + ;
: count-up ( n -- n' ) {: n | acc :} n 0 ?do i +to acc loop acc ;
48 18 gcd . 3 4 norm . 5 count-up .
: d-ops ( -- ) 7 -3 m* d. -1 -1 um* d. 1. 2. d+ d. 5. 7. d- d. ;  d-ops
2variable pair  : pairs ( -- ) 11 22 pair 2! pair 2@ . . ;  pairs
: digits ( n -- ) 0 <# #s #> type space ;  12345 digits  : hexes ( u -- ) base @ >r hex 0 <# # # #> type r> base ! ;  255 hexes
: risky ( n -- n ) dup 3 = if 33 throw then 1+ ;  : safe ( n -- r ) ['] risky catch if drop 0 then ;
: tries ( -- ) 5 0 do i safe . loop ;  tries
: caught-locals ( n -- ) {: n :} n ['] risky catch . . n . ;  3 caught-locals
see count-up see safe see caught-locals
--- stdout
 ok
 ok
 ok
6 25 10  ok
-21 -8589934591 3 -2  ok
22 11  ok
12345 FF ok
 ok
1 2 3 0 5  ok
33 3 3  ok
\ native code
: count-up
  {: n | acc :} n 0
  ?DO    I acc + TO acc
  LOOP
  acc ;
\ native code
: safe
  ['] risky CATCH
  IF     DROP 0
  THEN ;
\ native code
: caught-locals {: n :} n ['] risky CATCH . . n . ;
 ok
--- status
0

=== --standard --native divides on the cache (/ MOD /MOD, one IDIV, by a constant of 2 or more a multiplication by its reciprocal); a division by zero or out of range is caught with the operands where threaded code leaves them
--- args
--native
--- stdin
: divs ( a b -- ) 2dup mod . 2dup / . /mod . . ;  7 2 divs -7 2 divs 7 -2 divs
: try-div ( a b -- ) ['] divs catch . . . ;  3 0 try-div -2147483648 -1 try-div
: mods ( a b c -- r ) mod mod ;  100 33 7 mods .  : kept ( a b -- a r ) over swap mod ;  50 7 kept . .
: cdiv ( n -- ) dup 7 mod . dup 10 / . dup 3 /mod . . dup 1073741824 / . 2147483647 mod . ;  100 cdiv -100 cdiv -2147483648 cdiv 2147483647 cdiv
--- stdout
1 3 3 1 -1 -3 -3 -1 1 -3 -3 1  ok
-10 0 3 -11 -1 -2147483648  ok
0 1 50  ok
2 10 33 1 0 100 -2 -10 -33 -1 0 -100 -2 -214748364 -715827882 -2 -2 -1 1 214748364 715827882 1 1 0  ok
--- status
0

=== --standard --native expands a small word that EXECUTEs from a table with a return cell of its own, with the threaded results
--- args
--native
--- stdin
: sq dup * ;  : thr 7 throw ;  : div0 0 / ;  create ops ' sq , ' 1+ , ' negate , ' thr , ' div0 ,
: dispatch ( n i -- n' ) cells ops + @ execute ;  : run ( n i -- n' ) 100 + swap dispatch ;
: all ( -- ) 3 0 do 5 i dispatch . i 2 run . loop ;  all cr
: try ( n i -- ) ['] dispatch catch . depth . 2drop ;  4 3 try 4 4 try cr
: skipper r> drop ;  : via ( xt -- ) execute 3 ;  : c 1 ['] skipper via 2 ;  c . . cr
--- stdout
 ok
 ok
25 10404 6 103 -5 -102 
 ok
7 2 -10 2 
 ok
2 1 
 ok
--- status
0

=== --standard --native copies ALLOCATE and FREE in line, expands the library's small words (WITHIN), reads a VALUE as a constant's cell and THROWs in line, with the threaded results
--- args
--native
--- stdin
0 value head  variable seed
: push-node ( n -- ) 2 cells allocate throw  tuck cell+ !  head over !  to head ;
: sum ( -- n ) 0 head begin ?dup while dup cell+ @ rot + swap @ repeat ;
: release ( -- ) head begin ?dup while dup @ swap free throw repeat  0 to head ;
: build ( -- ) 4 0 do i 10 * push-node loop ;  build sum . release head .
: fails ( n -- ) 1 2 rot throw 3 ;  : try ( n -- ) ['] fails catch . depth . ;
0 try 7 try
: within? ( n -- f ) 2 5 within ;  1 within? . 3 within? . 5 within? .
: step ( -- n ) seed @ 3 + dup seed ! ;  5 value v  : bump ( -- ) v step + to v ;  bump bump v .
--- stdout
 ok
 ok
 ok
 ok
60 0  ok
 ok
0 3 7 4  ok
0 -1 0  ok
14  ok
--- status
0

=== --standard --native expands a DEFER's @ EXECUTE and a CREATE ... DOES> word's part in line: IS and ACTION-OF as in threaded code
--- args
--native
--- stdin
defer before?  : ascending ( a b -- f ) < ;  : descending ( a b -- f ) > ;
: ordered? ( a b -- f ) before? ;  ' ascending is before?  1 2 ordered? .  ' descending is before?  1 2 ordered? .
: use-is ( -- ) ['] ascending is before? ;  use-is 1 2 ordered? .  action-of before? ' ascending = .
: table ( n -- ) create cells allot does> swap cells + ;  3 table t
: fill-t ( -- ) 3 0 do i 7 * i t ! loop ;  : sum-t ( -- n ) 0 3 0 do i t @ + loop ;  fill-t sum-t .
--- stdout
 ok
-1 0  ok
-1 -1  ok
 ok
21  ok
--- status
0

=== --standard --native runs the standard ROT and -ROT, 2>R 2R@ 2R> R@ on the stack cache and expands COMPARE in line, with the threaded results
--- args
--native
--- stdin
: r3 ( a b c -- b c a ) rot ;  : r-3 ( a b c -- c a b ) -rot ;  1 2 3 r3 . . . 1 2 3 r-3 . . .
: pairs ( a b -- a+b a*b b ) 2>r 2r@ + 2r@ * r@ 2r> 2drop ;  3 4 pairs . . .
: same? ( a u a u -- f ) compare 0= ;  : t ( -- ) s" abc" s" abc" same? . s" abc" s" abd" compare . s" ab" s" abc" compare . s" b" s" a" compare . ;  t
: cnt ( n -- c ) 0 swap begin ?dup while 1- swap 1+ swap repeat ;  5 cnt . 0 cnt .
--- stdout
1 3 2 2 1 3  ok
4 12 7  ok
-1 -1 -1 1  ok
5 0  ok
--- status
0

=== a script that is a directory is named with the reason before anything runs
--- args
--script
.
--- stderr
tarnwick: cannot read .: Is a directory
--- status
1

=== --standard --native translates +LOOP to the standard step: the index passes between MAX-N and MIN-N and goes on
--- args
--native
--- stdin
: up ( -- ) 0 0 do i . 2147483647 +loop ;
: down ( step -- ) 5 0 do i . dup +loop drop ;
up  -2147483648 down
see up
see down
--- stdout
 ok
 ok
0 2147483647 -2 0 -2147483648  ok
\ native code
: up
  0 0
  DO     I . 2147483647
  +LOOP ;
 ok
\ native code
: down
  5 0
  DO     I . DUP
  +LOOP
  DROP ;
 ok
--- status
0

=== --standard --native: a native word that takes two cells from an empty stack stops at the guard before it prints
--- args
--native
--- stdin
: sum ( a b -- ) + . ;
sum
: show ( a b -- ) swap emit emit ;
show
depth .
--- stdout
 ok
 ok
0  ok
--- stderr
stdin:2: Stack underflow
stdin:4: Stack underflow
--- status
0
