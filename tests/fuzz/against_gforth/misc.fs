\ Odds and ends of CORE, CORE EXT, DOUBLE and STRING
#10 . $10 . %10 . 'a' . -$10 . #-5 . cr
hex 1f . 1F . decimal -0 . cr
1. d. -1. d. 123456. d. cr
1 2 3 4 5 .s cr 2drop 2drop drop
5 u. 0 u. cr
-5 3 .r 5 -3 .r ." |" cr
10 20 30 . . . cr
: sq ( n -- n*n ) dup * ;
' sq 4 swap execute . cr
create data 1 , 2 , 3 ,
data cell+ @ . data 2 cells + @ . cr
s" abc" drop char+ c@ emit cr
2 chars . 0 aligned . 16 aligned . cr
create dst 10 allot  s" overlap" dst swap move dst dst 1+ 6 cmove> dst 7 type cr
5. 7 m+ d. 100 s>d 3 1 m*/ d. cr
10. 3 um/mod . . cr
1. 2. du< . 2. 1. du< . cr
: two-r 1 2 2>r 2r@ . . 2r> . . ; two-r cr
: r-test 1 >r 2 >r r@ . r> r> . . ; r-test cr
: sl [ s" sliteral" ] sliteral ; sl type cr
: cmp, ( -- ) postpone dup postpone * ; immediate
: sq2 cmp, ; 6 sq2 . cr
: comp-xt [ ' sq compile, ] ; 7 comp-xt . cr
: obsolete [compile] [char] ; 
0 value counter
: inc-counter counter 1+ to counter ; inc-counter inc-counter counter . cr
true . false . 0 0= . cr
1 2 < . 2 1 < . 1 1 = . 1 2 <> . -1 0 u< . 0 -1 u< . -1 1 u> . cr
5 1 10 within . 10 1 10 within . 0 1 10 within . cr
1 2 3 2 pick . drop drop drop cr
7 invert . 6 3 and . 6 3 or . 6 3 xor . cr
-1 1 rshift 0> . 1 1 cells 8 * 1- lshift 0< . cr
5 2* . 5 2/ . -5 2/ . cr
1 cells 4 >= . cr
here 0 , here swap - 0> . cr
: s1 s" first" ; : s2 s" second" ; s1 s2 2swap type space type cr
bl emit 42 emit cr
3 spaces ." |" cr
0 spaces -1 spaces ." ok" cr
: exe-str s" 2 3 * ." evaluate ; exe-str cr
create cbuf 3 c, 4 c, 5 c,  cbuf c@ cbuf 1+ c@ cbuf 2 + c@ + + . cr
variable v1  v1 off v1 @ . v1 on v1 @ 0<> . cr
: count-down 3 begin dup . 1- ?dup 0= until ; count-down cr
: nested-case ( a b -- ) case 1 of case 2 of ." 1-2" endof ." 1-?" endcase endof ." ?" drop endcase ;
1 2 nested-case 1 3 nested-case 2 0 nested-case cr
: of-expr ( n -- ) case 1 1 + of ." two" endof 3 of ." three" endof ." else" endcase ; 2 of-expr 3 of-expr 4 of-expr cr
s" abc" s" abc" compare 0= . s" ABC" s" abc" compare . cr
: dig ( u -- c ) dup 9 > if 7 + then [char] 0 + ; 15 dig emit 3 dig emit cr
: hex-u. ( u -- ) base @ >r hex u. r> base ! ; 255 hex-u. 4096 hex-u. cr
: once 1 0 ?do ." once" loop ; once cr
2variable dd  100. dd 2! dd 2@ d. cr
: lft 10 0 do i 3 = if leave then loop ." left" ; lft cr
s" x" nip . cr
: to-upper ( c -- C ) dup [char] a [char] z 1+ within if bl - then ; char q to-upper emit cr
: ?neg ( n -- ) 0< if ." neg" else ." nonneg" then ; -1 ?neg 0 ?neg cr
12345 0 <# # # #> type cr
0 0 <# #s #> type cr
-1 s>d <# #s #> nip 0> . cr
: lenstr ( -- ) s" 0123456789" nip . ; lenstr cr
source nip 0> . cr
