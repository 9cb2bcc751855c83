The CORE words that are machine code when definitions stay threaded
(standard/lib/98-primitives.fs) and colon definitions with --native: the
same results at the edges of their ranges either way, the same faults.

=== arithmetic: NEGATE ABS MIN MAX / MOD at the edges, signed
--- stdin
-2147483648 negate . 5 negate . 0 negate . -7 abs . 7 abs . -2147483648 abs .
-3 2 min . 3 -2 min . -3 -3 min . -1 2147483647 min .
-3 2 max . 3 -2 max . -2147483648 0 max . -1 1 max .
7 2 / . -7 2 / . 7 -2 / . -7 -2 / . 7 2 mod . -7 2 mod . 7 -2 mod . -7 -2 mod .
--- stdout
-2147483648 -5 0 7 7 -2147483648  ok
-3 -2 -3 -1  ok
2 3 0 1  ok
3 -3 -3 3 1 -1 1 -1  ok
--- status
0

=== / and MOD: division by zero and a quotient out of range are caught
--- stdin
: q ( n d -- ) ['] / catch dup . 0= if . else 2drop then ;
: r ( n d -- ) ['] mod catch dup . 0= if . else 2drop then ;
5 0 q 5 0 r -2147483648 -1 q 9 4 q 9 4 r
--- stdout
 ok
 ok
-10 -10 -11 0 2 0 1  ok
--- status
0

=== WITHIN: ranges that wrap round the ends of the cells
--- stdin
5 3 8 within . 3 3 8 within . 8 3 8 within . 2 3 8 within .
0 -1 1 within . -2147483648 2147483647 -2147483647 within . 5 8 3 within . 9 8 3 within . 5 5 5 within .
--- stdout
-1 -1 0 0  ok
-1 -1 0 -1 0  ok
--- status
0

=== stack words: NIP TUCK 2OVER PICK, and TRUE FALSE
--- stdin
1 2 nip . 1 2 tuck . . . 1 2 3 4 2over .s 2drop 2drop 2drop
10 20 30 0 pick . 2 pick . drop drop drop true . false .
--- stdout
2 2 1 2 <6> 1 2 3 4 1 2  ok
30 10 -1 0  ok
--- status
0

=== cells and characters, pairs in memory, and a bad address
--- stdin
3 cells . 3 chars . 100 cell+ . 100 char+ .
create p 2 cells allot  11 22 p 2!  p @ . p cell+ @ . p 2@ . .
0 ' 2@ catch . drop  0 0 0 ' 2! catch . drop 2drop
--- stdout
12 3 104 101  ok
22 11 22 11  ok
-9 -9  ok
--- status
0

=== ALLOCATE and FREE: zero bytes, a failure, memory that holds
--- stdin
0 allocate . dup 0<> . free .  -1 allocate . .
1000 allocate throw dup 1000 65 fill dup 999 + c@ . free .
--- stdout
0 -1 0 -59 0  ok
65 0  ok
--- status
0

=== COMPARE and /STRING: equal, shorter, longer, bytes above 127, empty strings; a bad address
--- stdin
s" abc" s" abc" compare . s" abc" s" abd" compare . s" abd" s" abc" compare . s" ab" s" abc" compare . s" abc" s" ab" compare .
s" " s" " compare . s" x" s" " compare . 200 pad c! 100 pad 1+ c! pad 1 pad 1+ 1 compare . pad 1+ 1 pad 1 compare .
s" hello world" 6 /string type s" hello world" s" wor" search . type
0 3 s" abc" ' compare catch . 2drop 2drop
--- stdout
0 -1 1 -1 1  ok
0 1 1 -1  ok
world-1 world ok
-9  ok
--- status
0

=== CONSTANT: its value, SEE, >BODY, SYNONYM, EXECUTE; TO and INLINE refuse it
--- stdin
-7 constant k  k . ' k execute . ' k >body @ . see k
synonym kk k  kk .  : mk ( x "name" -- ) constant ;  9 mk nine  nine .
: cw inline k ;
5 to k
k .
--- stdout
-7 -7 -7 -7 CONSTANT k
 ok
-7 9  ok
Cannot INLINE FORTH words
-7  ok
--- stderr
stdin:4: Invalid name argument
--- status
0

=== VALUE: TO and +TO, interpreted and compiled, and SEE
--- stdin
5 value v  v . 7 to v v . 3 +to v v . see v
: t v 1+ to v ; t v .
: u 10 +to v ; u v .
--- stdout
5 7 10 10 VALUE v
 ok
11  ok
21  ok
--- status
0

=== I with the fetch or store after it, a comparison before IF, WHILE or UNTIL: one NEXT threaded, the same results (a branch target between the two, the edges of the range, a fault in the second word)
--- stdin
create a 10 , 20 , 30 ,  create b 3 allot
: fetches ( -- ) a 3 cells + a do i @ . i c@ . 4 +loop  a 2 cells + a do i 2@ . . 4 +loop ;
: stores ( -- ) a 3 cells + a do 7 i ! 4 +loop  b 3 + b do 65 i c! loop  a @ . a 2 cells + @ . b c@ . b 2 + c@ . ;
: joined ( flag -- x ) a cell+ a do if a cell+ else i then @ unloop exit loop 0 ;
fetches cr stores cr 0 joined . -1 joined . cr
: cmp ( n1 n2 -- ) 2dup > if ." >" then 2dup < if ." <" then 2dup = if ." =" then 2dup <> if ." #" then drop dup 0= if ." z" then 0< if ." n" then space ;
1 2 cmp 2 1 cmp 3 3 cmp -2147483648 0 cmp 0 -2147483648 cmp 0 0 cmp 2147483647 -1 cmp
: flags ( n1 n2 -- ) 2dup > . 2dup < . 2dup = . 2dup <> . drop dup 0= . 0< . ;
cr -1 2 flags 0 0 flags -2147483648 1 flags
: count-down ( n -- ) begin dup . 1- dup 0< until drop ;  : while-pos ( n -- ) begin dup 0 > while dup . 1- repeat drop ;
cr 3 count-down 3 while-pos
: bad-fetch ( -- ) 1 0 do i @ . loop ;  : bad-store ( -- ) 1 0 do 5 i c! loop ;
bad-fetch
bad-store
1 2 3 depth .
--- stdout
 ok
 ok
 ok
 ok
10 10 20 20 30 30 10 20 20 30 
7 7 65 65 
7 7 
 ok
 ok
<# ># = <#n >#z =z >#  ok
 ok

0 -1 0 -1 0 -1 0 0 -1 0 -1 0 0 -1 0 -1 0 -1  ok
 ok

3 2 1 0 3 2 1  ok
 ok
3  ok
--- stderr
stdin:13: Invalid memory address
stdin:14: Invalid memory address
--- status
0

=== I with + or CELLS after it: the sum and the address as before, an empty stack under + is an underflow
--- stdin
: s 0 5 0 do i + loop . ; s  : c 0 4 0 do i cells + loop . ; c  : u 3 0 do i + loop ; 0 u . u
--- stdout noeol
10 24 3 
--- stderr
stdin:1: Stack underflow
--- status
0

=== AND before IF and WHILE: one NEXT threaded, the same results; an empty stack is an underflow
--- stdin
: t ( x -- ) dup 1 and if ." odd" else ." even" then drop space ; 3 t 4 t 0 t -1 t 6 3 and . 5 -1 and . -2147483648 dup and .
: w ( n -- ) begin dup 8 and 0= while 1+ repeat . ; 3 w 8 w
: u ( -- ) and if 1 then ; u
--- stdout
odd even even odd 2 5 -2147483648  ok
8 8  ok
--- stderr
stdin:3: Stack underflow
--- status
0

=== CELLS before a CREATE word and + (and @): the address or the cell as before; a CREATE word with a DOES> part, a fault and an underflow as before
--- stdin
create tab 10 , 20 , 30 ,  variable v  7 v !
: look ( n -- x ) cells tab + @ ;  : addr ( n -- a ) cells tab + ;  : vv ( -- x ) 0 cells v + @ ;
0 look . 2 look . 1 addr tab - . vv . -1 addr tab - .
: plain ( n -- n' ) cells ;  3 plain .  : later ( n -- a ) cells tab ;  1 later tab = . .
\ a CREATE word with a DOES> part is no table
: maker ( -- ) create 5 , does> @ 1+ ;  maker made  : m ( n -- x ) cells made + ;  0 m .
: wraps ( -- ) 1073741824 cells tab + @ . ;  wraps  : bad ( -- ) 536870912 cells tab + @ . ;  bad
: under ( -- ) cells tab + @ ;  under
1 2 3 depth .
--- stdout
 ok
 ok
10 30 4 7 -4  ok
12 -1 4  ok
 ok
6  ok
10 3  ok
--- stderr
stdin:7: Invalid memory address
stdin:8: Stack underflow
--- status
0
