\ Loops and control structures in many shapes
: sum ( n -- s ) 0 swap 0 ?do i + loop ; 10 sum . 0 sum . cr
: evens ( n -- ) 0 ?do i . 2 +loop ; 10 evens cr
: down ( n -- ) 0 swap do i . -1 +loop ; 5 down cr
: down2 ( -- ) 0 10 do i . -3 +loop ; down2 cr
: nested ( -- ) 3 0 do 3 0 do i j * . loop loop ; nested cr
: find5 ( -- n ) 100 0 do i 5 = if i unloop exit then loop -1 ; find5 . cr
: leaver ( -- ) 10 0 do i 3 > if leave then i . loop ." done" ; leaver cr
: count-down ( n -- ) begin dup . 1- dup 0= until drop ; 5 count-down cr
: wh ( n -- ) begin dup 0> while dup . 2 - repeat drop ; 9 wh cr
: collatz ( n -- steps ) 0 swap begin dup 1 <> while dup 1 and if 3 * 1+ else 2/ then swap 1+ swap repeat drop ; 27 collatz . cr
: classify ( n -- ) dup 0< if drop ." neg" else 0= if ." zero" else ." pos" then then ; -1 classify 0 classify 1 classify cr
: c2 ( c -- ) case [char] a of ." A" endof [char] b of ." B" endof dup emit endcase ; char a c2 char b c2 char q c2 cr
: multi-while ( n -- ) begin dup 10 < while dup 5 <> while 1+ repeat ." five" else ." ten" then drop ; 0 multi-while 7 multi-while cr
: ag ( -- ) 0 begin 1+ dup 5 = if . exit then again ; ag cr
: qd 0 0 ?do i . loop ." none" ; qd cr
: big-step 1000 0 do i . 250 +loop ; big-step cr
: neg-step -10 0 do i . -5 +loop ; neg-step cr
: ij 2 0 do 2 0 do 2 0 do i j + . loop loop loop ; ij cr
: fib ( n -- f ) dup 2 < if exit then dup 1- recurse swap 2 - recurse + ; 20 fib . cr
: gcd ( a b -- g ) begin ?dup while tuck mod repeat ; 48 18 gcd . 17 5 gcd . cr
: ack ( m n -- a ) over 0= if nip 1+ exit then dup 0= if drop 1- 1 recurse exit then 1- over swap recurse swap 1- swap recurse ; 2 3 ack . cr
: primes ( n -- ) 2 do i dup 2 ?do dup i mod 0= if drop 0 leave then loop ?dup if . then loop ; 30 primes cr
: ahead-test ahead ." skipped" then ." after" ; ahead-test cr
: u-loop 3 0 do i loop + + . ; u-loop cr
: lp 5 1 do i dup * . loop ; lp cr
: unl 3 0 do 3 0 do j i = if unloop unloop exit then loop loop ; unl ." ok" cr
