The word sets beyond CORE in the standard mode, end to end: files,
locals, exceptions, strings, memory, doubles, the tools and CORE EXT.

=== FILE: write lines, read them back, positions, sizes, rename, delete
--- file t.fs
s" out.txt" w/o create-file throw constant fd
s" line one" fd write-line throw
s" line two" fd write-line throw
fd close-file throw
create buf 100 allot
s" out.txt" r/o open-file throw constant fd2
buf 100 fd2 read-line throw . buf swap type cr
buf 100 fd2 read-line throw . buf swap type cr
buf 100 fd2 read-line throw . . cr
fd2 file-size throw d. cr
0. fd2 reposition-file throw
buf 4 fd2 read-line throw . buf swap type cr
fd2 file-position throw d. cr
fd2 close-file throw
s" out.txt" s" out2.txt" rename-file .
s" out2.txt" file-status nip .
s" out2.txt" delete-file .
s" out2.txt" file-status nip 0= . cr
--- args
/f:t.fs
--- stdout
-1 line one
-1 line two
0 0 
18 
-1 line
4 
0 0 0 0 
--- status
0

=== FILE: INCLUDE nests, ./ names are the including file's directory, REQUIRE loads once
--- file lib/a.fs
include ./b.fs
." a" cr
--- file lib/b.fs
." b" cr
--- file lib/once.fs
." once" cr
--- stdin
include lib/a.fs
require lib/once.fs
require lib/once.fs
s" lib/once.fs" required
--- stdout
b
a
 ok
once
 ok
 ok
 ok
--- status
0

=== FILE: SOURCE-ID, REFILL and SAVE-INPUT in a file
--- file t.fs
source-id 0> .
: next-line refill drop source type cr source nip >in ! ;
next-line
this line is read by REFILL
save-input 1 .
4 = .
--- args
/f:t.fs
--- stdout noeol
-1 this line is read by REFILL
1 -1 
--- status
0

=== LOCALS: arguments, zero-initialised locals, TO, and loops in between
--- stdin
: lt {: a b | c -- d :} a b + to c c c * ;
3 4 lt .
: lt2 {: x :} 0 x 0 do i + loop ;
5 lt2 .
: nest {: a :} a 1+ {: b :} ;
: outer {: p q :} p q lt p q - ;
2 1 outer . .
--- stdout
 ok
49  ok
 ok
10  ok
 ok
 ok
1 9  ok
--- status
0

=== LOCALS: gforth's { a b -- c } form, +TO on a local and on a VALUE
--- stdin
: hyp { a b -- c } a a * b b * + ;
3 4 hyp .
: sum-to {: n | acc :} n 0 ?do i +to acc loop acc ;
5 sum-to .  0 sum-to .
5 value v  3 +to v  : more 2 +to v ; more v .
: fl { f: r n } r n s>f f* ; 1.5e 4 fl f.
+to nowhere
--- stdout
 ok
25  ok
 ok
10 0  ok
10  ok
6.  ok
--- stderr
stdin:7: Undefined word: nowhere
--- status
0

=== LOCALS: gforth's D: for a double local beside F: and cells, W: and C: for cell locals, TO of a double local, SEE
--- stdin
: dl { d: d w: a c: c } d d. a . c . ; 12345. 7 8 dl
: mix {: d: x f: r d: y | d: z :} x d. r f. y d. z d. 99. to z z d. ; 1. 3e -2. mix
see mix
--- stdout
12345 7 8  ok
1 3. -2 0 99  ok
: mix {: D: x F: r D: y | D: z :} x D. r F. y D. z D. 99 0 TO z z D. ;
 ok
--- status
0

=== TOOLS EXT: gforth's [IFDEF] and [IFUNDEF]
--- stdin
[IFDEF] dup .( dup) [ELSE] .( no dup) [THEN]
[IFUNDEF] no-such-word .( none) [THEN]
[IFDEF] no-such-word .( wrong) [ELSE] .( right) [THEN]
--- stdout
dup ok
none ok
right ok
--- status
0

=== EXCEPTION: CATCH restores the stack and the input; THROW 0 does nothing
--- stdin
: t1 1 2 3 -99 throw ;
: t2 ['] t1 catch ;
t2 . depth .
: t3 s" 5 6 undefined-word" evaluate ;
' t3 catch . depth . 7 .
0 throw 8 .
--- stdout
 ok
 ok
-99 0  ok
 ok
-13 0 7  ok
8  ok
--- status
0

=== STRING and MEMORY
--- stdin
s" hello world" s" wor" search . type cr
s" abc" s" abd" compare . s" abc" s" abc" compare . s" b" s" abc" compare . cr
s" abc   " -trailing type char | emit cr
s" abcdef" 2 /string type cr
100 allocate throw dup 100 erase 200 resize throw free . cr
: sl [ s" lit" ] sliteral ; sl type cr
--- stdout
-1 world
 ok
-1 0 1 
 ok
abc|
 ok
cdef
 ok
0 
 ok
lit
 ok
--- status
0

=== TOOLS: [IF] [ELSE] [THEN] [DEFINED] [UNDEFINED] SYNONYM N>R NR> AHEAD SEE
--- stdin
[defined] dup . [undefined] dup . [defined] nope .
1 [if] ." yes" [else] ." no" [then]
0 [if] ." yes" [else] ." no" [then]
0 [if] 1 [if] ." nested" [then] [else] ." outer else" [then]
synonym dupe dup 3 dupe . .
: nn 1 2 3 3 n>r nr> ; nn . . . .
: aa ahead 1 then 2 ; aa .
: sq dup * ; see sq
--- stdout
-1 0 0  ok
yes ok
no ok
outer else ok
3 3  ok
3 3 2 1  ok
2  ok
: sq DUP * ;
 ok
--- status
0

=== CORE EXT: DEFER, VALUE, 2VALUE, S\", C", MARKER, ROLL, FM/MOD
--- stdin
defer d1 ' dup is d1 5 d1 . . action-of d1 ' dup = .
10 value v v . 20 to v v . 5 +to v v .
1 2 2value vv vv . . 3 4 to vv vv . .
s\" a\tb\x41\n" type
c" counted" count type
marker m1 : zz ; m1 [undefined] zz .
1 2 3 2 roll . . .
-7 s>d 2 fm/mod . . -7 s>d 2 sm/rem . . 5 3 7 */ .
--- stdout esc
5 5 -1  ok
10 20 25  ok
2 1 4 3  ok
a\tbA
 ok
counted ok
-1  ok
1 3 2  ok
-4 1 -3 -1 2  ok
--- status
0

=== STRING: REPLACES, SUBSTITUTE and UNESCAPE
--- stdin
create buf 100 allot
s" forth" s" lang" replaces
s" I like %lang% and %% and %nope%" buf 100 substitute . type cr
s" 50% off" buf unescape type cr
s" a %lang% b" buf 5 substitute . type cr
--- stdout
 ok
 ok
1 I like forth and % and %nope%
 ok
50%% off
 ok
-78 a for
 ok
--- status
0

=== LOCALS with CREATE DOES>, THROW and EXIT from a loop
--- stdin
: mk {: n :} create n , does> @ ;
7 mk seven seven .
: f {: a :} a throw ; : g 5 ['] f catch ; g . 9 .
: lp {: a :} 10 0 do i a = if i unloop exit then loop -1 ; 3 lp . 20 lp .
: bad {: n :} create n , does> n ;
--- stdout
 ok
7  ok
5 9  ok
3 -1  ok
--- stderr
stdin:5: Undefined word: n
--- status
0

=== POSTPONE of S" TO and IS gives their compilation semantics, whatever STATE is then
--- stdin
: post-s" postpone s" ; immediate
: greeting [ post-s" hello" ] ; greeting type
0 value v : post-to postpone to ; immediate : set-v [ post-to v ] ; 5 set-v v .
defer dd : post-is postpone is ; immediate : set-dd [ post-is dd ] ; ' dup set-dd 3 dd . .
--- stdout
 ok
hello ok
5  ok
3 3  ok
--- status
0

=== LOCALS: (LOCAL) declares one a call, the first taking the top of the stack
--- stdin
: t [ s" a" (local) s" b" (local) 0 0 (local) ] a b ; 1 2 t . .
: my-locals| begin parse-name 2dup s" |" compare while (local) repeat 2drop 0 0 (local) ; immediate
: u my-locals| p q | p q ; 5 6 u . .
--- stdout
1 2  ok
 ok
5 6  ok
--- status
0

=== FACILITY: PAGE and AT-XY as ANSI sequences, MS, TIME&DATE, KEY? on a pipe
--- stdin
page 3 4 at-xy
100 ms time&date 2000 > . 13 < . 32 < . 24 < . 60 < . 60 < .
key? .
--- stdout esc
\x1b[2J\x1b[1;1H\x1b[5;4H ok
-1 -1 -1 -1 -1 -1  ok
-1  ok
--- status
0

=== FILE: a plain relative name is the current directory's file, else the including file's
--- file lib/a.fs
include b.fs
include c.fs
--- file lib/b.fs
." lib/b " 
--- file lib/c.fs
." lib/c " 
--- file c.fs
." ./c " 
--- stdin
include lib/a.fs
--- stdout
lib/b ./c  ok
--- status
0

=== 2>R 2R@ 2R> are words of their own, so EXECUTE runs them too
--- stdin
: t 1 2 2>r 2r@ 2r> ; t . . . .
: u 5 6 ['] 2>r execute r> r> ; u . .
see t
--- stdout
2 1 2 1  ok
5 6  ok
: t 1 2 2>R 2R@ 2R> ;
 ok
--- status
0

=== STRING: a name replaced again gets its new text, texts with % are not substituted again, a text taken from the result buffer
--- stdin
create sbuf 48 allot
: do-subst ( addr u -- addr2 u2 n ) sbuf 48 substitute ;
s" ab" s" mac1" replaces  s" cd" s" mac2" replaces  s" ef" s" mac3" replaces
s" [%mac3%|%mac2%|%mac1%]" do-subst . type cr
s" 1234567" s" mac3" replaces  s" %mac1%" s" mac2" replaces
s" [%mac3%|%mac2%|%mac1%]" do-subst . type cr
s" <%mac3%>" do-subst drop s" mac2" replaces  s" x" s" mac3" replaces
s" %mac3%%mac2%%%mac2%%" do-subst . type cr
sbuf 4 sbuf 48 substitute . . drop
--- stdout
 ok
 ok
 ok
3 [ef|cd|ab]
 ok
 ok
3 [1234567|%mac1%|ab]
 ok
 ok
2 x<1234567>%mac2%
 ok
-78 0  ok
--- status
0

=== CORE EXT, obsolescent: EXPECT SPAN TIB #TIB QUERY CONVERT
--- stdin
create b 80 allot
b 80 expect
hello world
span ? b span @ type cr
tib #tib @ type cr
: q query ; q 1 2 + .
3 4 + . source type
0. s" 123x" drop 1- convert c@ emit d.
--- stdout
 ok
hello world  ok
11 hello world
 ok
tib #tib @ type cr
 ok
7 3 4 + . source type ok
x123  ok
--- status
0

=== ENVIRONMENT? answers for the complete word sets and the encoding of xchars
--- stdin
: ask ( addr u -- ) environment? if . else ." none " then ;
s" CORE" ask s" core-ext" ask s" BLOCK" ask s" BLOCK-EXT" ask s" DOUBLE-EXT" ask s" EXCEPTION-EXT" ask
s" FACILITY" ask s" FACILITY-EXT" ask s" FILE-EXT" ask s" LOCALS-EXT" ask s" MEMORY-ALLOC" ask
s" STRING" ask s" STRING-EXT" ask s" TOOLS-EXT" ask s" XCHAR" ask s" XCHAR-EXT" ask s" NO-SUCH-SET" ask
s" XCHAR-ENCODING" environment? . type s" MAX-XCHAR" environment? . . s" XCHAR-MAXMEM" environment? . .
--- stdout
 ok
-1 -1 -1 -1 -1 -1  ok
-1 -1 -1 -1 -1  ok
-1 -1 -1 -1 -1 none  ok
-1 UTF-8-1 1114111 -1 4  ok
--- status
0
