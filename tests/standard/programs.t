Standard programs as people write them, each run as gforth runs it: the
words that look at STATE when postponed, locals, files and includes,
strings, the numbers and the control structures of tutorial code. Run
with --standard (CTest sets CASE_SWITCHES).

--- status
0

=== POSTPONE of S" ." C" S\" TO IS compiles them, also between [ and ]
--- file pp.fs
: my-s" postpone s" ; immediate
: my." postpone ." ; immediate
: my-to postpone to ; immediate
: my-is postpone is ; immediate
: my-c" postpone c" ; immediate
: my-s\" postpone s\" ; immediate
5 value v  defer d
: a my-s" abc" type my." def" 7 my-to v ['] cr my-is d my-c" xy" count type my-s\" \tq" type ;
a v . d
: b [ my-s" inside" ] type [ my." later" ] ;
." first " b cr
: c [ 9 ] literal [ my-to v ] ; c v . cr
\ an immediate word of the program's own still sees the STATE it runs in
: state-now state @ ; immediate
: state-then postpone state-now ;
state-then .
--- args
/f:pp.fs
--- stdout esc noeol
abcdefxy\tq7 \nfirst insidelater\n9 \n0 

=== LOCALS: a second {: in a definition keeps the first ones, and TO reaches both
--- file loc.fs
: two {: a b :} a b + {: s | t :} s 2* to t a . b . s . t . ;
1 2 two cr
: three {: a :} a 1+ {: b :} b 1+ {: c :} a to c 100 to a a . b . c . ;
5 three cr
\ a file read through one local fileid, written through a second
s" in.txt" w/o create-file throw value fd  s" one" fd write-line throw  fd close-file throw
: copy ( -- )
  s" in.txt" r/o open-file throw {: in :}
  s" out.txt" w/o create-file throw {: out | buf -- :}
  here to buf
  begin buf 80 in read-line throw while buf swap out write-line throw repeat drop
  in close-file throw out close-file throw ;
copy
--- args
/f:loc.fs
--- stdout
1 2 3 6 
100 6 5 
--- expect-file out.txt
one

=== 'c' is the character in either case, also where a word of another case exists
--- stdin
'a' . 'A' . '0' . 'z' . : t 'b' [char] a ; t . .
--- stdout
97 65 48 122 97 98  ok

=== S" while interpreting: several strings at a time keep their text
--- stdin
: type4 ( a1 u1 a2 u2 a3 u3 a4 u4 -- ) 2>r 2rot type 2swap type type 2r> type ;
s" a1" s" b2" s" c3" s\" d4" type4
s" abcdef" s" bcd" search -rot s" bcdef" compare . .
--- stdout
 ok
a1b2c3d4 ok
0 -1  ok

=== an unknown word two includes deep: the inner file's name and line, every file stops, the console goes on
--- file main.fs
." start" cr
include lib/outer.fs
." not reached" cr
--- file lib/outer.fs
." outer" cr
include ./inner.fs
." not reached" cr
--- file lib/inner.fs
\ a comment line
: broken ( -- ) 1 2 no-such-word 3 ;
." not reached" cr
--- args
/f:main.fs
--- stdin
state @ . broken
--- stdout noeol
start
outer
0 
--- stderr
lib/inner.fs:2: Undefined word: no-such-word
stdin:1: Undefined word: broken

=== the same program as a script: the report, then status 1
--- file main.fs
." start" cr
include lib/outer.fs
--- file lib/outer.fs
include ./inner.fs
--- file lib/inner.fs
: broken ( -- ) no-such-word ;
--- args
--script
main.fs
--- stdout
start
--- stderr
lib/inner.fs:1: Undefined word: no-such-word
--- status
1

=== LOCALS: (LOCAL) for a declaring word of the program's own, LOCALS| of older code
--- file ploc.fs
: my-locals ( "names |" -- )
  BEGIN PARSE-NAME 2DUP S" |" COMPARE WHILE (LOCAL) REPEAT 2DROP 0 0 (LOCAL) ; IMMEDIATE
: t1 1 2 3 my-locals a b c | a . b . c . ; t1 cr
: t2 1 2 3 locals| a b c | a . b . c . 9 to b b . ; t2 cr
: t3 {: x y :} 10 20 locals| p q | x . y . p . q . ; 1 2 t3 cr
: t4 ( n -- ) locals| n | n 0 ?do i n * . loop ; 3 t4 cr
--- args
/f:ploc.fs
--- stdout
3 2 1 
3 2 1 9 
1 2 20 10 
0 3 6 

=== REFILL reads a file's own data lines to its end; the last one is not interpreted again
--- file sum.fs
: sum-lines ( -- n ) 0 begin refill while source evaluate + repeat ;
sum-lines
1
2
30
--- file main.fs
include sum.fs
. depth .
--- args
/f:main.fs
--- stdout noeol
33 0 

=== a control structure left open or closed without its start is -22, and the definition stays unknown
--- stdin
: a if ;
: b then ;
: c 10 0 do ;
: d loop ;
: e repeat ;
: f endcase ;
: g [ 5 ] ;
: h leave 3 0 do loop ;
depth .
: good case 1 of 2 endof endcase begin 1 while repeat 5 0 ?do leave 1 +loop if else then ; .( fine)
a
--- stdout
0  ok
fine ok
--- stderr
stdin:1: Control structure mismatch
stdin:2: Control structure mismatch
stdin:3: Control structure mismatch
stdin:4: Control structure mismatch
stdin:5: Control structure mismatch
stdin:6: Control structure mismatch
stdin:7: Control structure mismatch
stdin:8: Control structure mismatch
stdin:11: Undefined word: a

=== a file's line longer than 4096 characters is read whole
--- file long.fs
: long 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 drop 1 12345678 . ; long
.( next) cr
--- args
/f:long.fs
--- stdout
12345678 next

=== the data space holds programs written for larger systems: megabytes of ALLOT, and -8 past its end
--- stdin
create big 1000000 allot  big 999999 + c@ . unused 15000000 > .
unused 100 + allot 1 ,
.( alive)
--- stdout
0 -1  ok
alive ok
--- stderr
stdin:2: Dictionary overflow

=== ALLOT gives data space back down to the latest definition's, no further: the words stay found
--- stdin
create buf 100 allot -100 allot here buf - .
-87419 buffer: huge
: after 1 ; after .
create empty -1 allot
-2147483648 allot
: again 2 ; again . 2 3 + .
--- stdout
0  ok
1  ok
2 5  ok
--- stderr
stdin:2: Dictionary overflow
stdin:4: Dictionary overflow
stdin:5: Dictionary overflow
stdin:6: warning: redefined again

=== SLITERAL of a length the data space cannot hold is -8, and the dictionary stays whole
--- stdin
-52035 -536600000 : w5 sliteral ;
here -7 : w6 sliteral ;
' dup ' dup = . : after 3 ; after .
--- stdout
-1 3  ok
--- stderr
stdin:1: Dictionary overflow
stdin:2: Dictionary overflow

=== REQUIRE knows a file it loaded under a name with ./ in front, or from another file's ./
--- file lib/util.fs
.( util loaded) cr
--- file lib/a.fs
require ./util.fs
--- file main.fs
require lib/util.fs
require ./lib/util.fs
require lib/a.fs
s" ././lib/util.fs" required
--- args
/f:main.fs
--- stdout
util loaded

=== recursion 50,000 deep fits the return stack; endless recursion is -5 and the console goes on
--- stdin
: deep ( n -- 0 ) 1- dup if recurse then ; 50000 deep .
: endless recurse ; endless
s" RETURN-STACK-CELLS" environment? . .
--- stdout
0  ok
-1 65536  ok
--- stderr
stdin:2: Return stack overflow

=== a word that takes more than the stack holds and pushes it back is -4, so is ABORT" with no flag, and ARGC and ARGV stay whole
# the arguments are files, included before the console, and stay in ARGV
--- file one
--- file two
--- args
one
two
--- stdin
: x 2drop 2drop 2drop 1 2 3 4 5 6 ; x
depth . argc . 2 argv type
: t abort" taken from below" ; t
argc . 1 argv type
--- stdout
0 3 two ok
3 one ok
--- stderr
stdin:1: Stack underflow
stdin:3: Stack underflow

=== quotations: [: ;] inside a definition, nested, with locals inside and out, RECURSE in one
--- file qt.fs
: t1 [: 1 2 + ;] execute . ; t1 cr
: t2 ( n -- ) 0 ?do i [: dup * ;] execute . loop ; 4 t2 cr
: t3 {: a :} [: {: b :} b 10 * ;] a swap execute a + . ; 5 t3 cr
: t4 [: [: 7 ;] execute 1+ ;] execute . ; t4 cr
: t5 [: dup 0> if 1- recurse else drop 99 then ;] ; 3 t5 execute . cr
: apply ( xt n -- ) 0 do dup execute loop drop ;
: t6 [: ." x" ;] 3 apply ; t6 cr
: t7 [: if ;] ;
--- args
/f:qt.fs
--- stdout
3 
0 1 4 9 
55 
8 
99 
xxx
--- stderr
qt.fs:8: Control structure mismatch

=== TO takes a VALUE, IS and ACTION-OF a DEFER: any other word is -32 and stays as it was
--- stdin
: sq dup * ; 5 constant five
7 to sq
6 to five
' drop is sq
: t 1 to five ;
3 sq . five .
5 value v 2 to v v . : w 4 to v 1 +to v ; w v .
defer d ' sq is d 4 d . : e ['] negate is d ; e 4 d . action-of d ' negate = .
--- stdout
 ok
9 5  ok
2 5  ok
16 -4 -1  ok
--- stderr
stdin:2: Invalid name argument
stdin:3: Invalid name argument
stdin:4: Invalid name argument
stdin:5: Invalid name argument

=== S\" of 3000 characters compiles whole; interpreting, 9000 keep to a transient buffer's 1024
--- file ls.fs
: long-s s\" xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\tend" ;
long-s nip . long-s + 4 - 4 type cr
s\" yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy" nip .
s" still" type
--- args
/f:ls.fs
--- stdout esc noeol
3004 \tend\n1024 still

=== LOCALS: 64 locals in a definition; a 65th is -270, Too many locals
--- stdin
: t64 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 {: l0 l1 l2 l3 l4 l5 l6 l7 l8 l9 l10 l11 l12 l13 l14 l15 l16 l17 l18 l19 l20 l21 l22 l23 l24 l25 l26 l27 l28 l29 l30 l31 l32 l33 l34 l35 l36 l37 l38 l39 l40 l41 l42 l43 l44 l45 l46 l47 l48 l49 l50 l51 l52 l53 l54 l55 l56 l57 l58 l59 l60 l61 l62 l63 :} l0 l63 + ; t64 .
: t65 {: l0 l1 l2 l3 l4 l5 l6 l7 l8 l9 l10 l11 l12 l13 l14 l15 l16 l17 l18 l19 l20 l21 l22 l23 l24 l25 l26 l27 l28 l29 l30 l31 l32 l33 l34 l35 l36 l37 l38 l39 l40 l41 l42 l43 l44 l45 l46 l47 l48 l49 l50 l51 l52 l53 l54 l55 l56 l57 l58 l59 l60 l61 l62 l63 x :} ;
s" #LOCALS" environment? . .
--- stdout
63  ok
-1 64  ok
--- stderr
stdin:2: Too many locals

=== 32 LEAVEs waiting for the end of their loop are -7, not a silent ABORT
--- stdin
: u 40 0 do i 0 = if leave then i 1 = if leave then i 2 = if leave then i 3 = if leave then i 4 = if leave then i 5 = if leave then i 6 = if leave then i 7 = if leave then i 8 = if leave then i 9 = if leave then i 10 = if leave then i 11 = if leave then i 12 = if leave then i 13 = if leave then i 14 = if leave then i 15 = if leave then i 16 = if leave then i 17 = if leave then i 18 = if leave then i 19 = if leave then i 20 = if leave then i 21 = if leave then i 22 = if leave then i 23 = if leave then i 24 = if leave then i 25 = if leave then i 26 = if leave then i 27 = if leave then i 28 = if leave then i 29 = if leave then i 30 = if leave then i 31 = if leave then loop ;
: v 40 0 do i 5 = if leave then i . loop ; v
--- stdout
0 1 2 3 4  ok
--- stderr
stdin:1: Do-loops nested too deeply during execution

=== LOCALS: a defining word's locals end at DOES>, whose part has locals of its own
--- stdin
: mk {: a :} create a 2* , does> {: b :} b @ 1+ ;
5 mk m m .
: mk2 {: a :} create a , does> @ a + ;
--- stdout
 ok
11  ok
--- stderr
stdin:3: Undefined word: a

=== CATCH around INCLUDED: a THROW two files deep comes back to it, and the outer file goes on
--- file outer.fs
.( outer start) cr
: try-inc ( addr u -- ) ['] included catch ?dup if ." caught " . 2drop cr then ;
s" mid.fs" try-inc
.( outer goes on, from a file: ) source-id 0> . cr
s" nonexistent.fs" try-inc
s" mid.fs" ' included catch nip nip . source-id 0> . cr
--- file mid.fs
.( mid start) cr
include inner.fs
.( mid not reached) cr
--- file inner.fs
.( inner start) cr
42 throw
--- args
/f:outer.fs
--- stdout
outer start
mid start
inner start
caught 42 
outer goes on, from a file: -1 
caught -38 
mid start
inner start
42 -1 
