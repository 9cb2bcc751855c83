\ Small algorithms in ordinary style: sorting, Hanoi, sieve, strings
create data 9 , 3 , 7 , 1 , 8 , 2 , 6 , 4 , 5 , 0 ,
10 constant n
: d@ ( i -- x ) cells data + @ ;
: d! ( x i -- ) cells data + ! ;
defer before?  ' < is before?
: bubble ( -- ) n 1 do n i - 0 do i 1+ d@ i d@ before? if i d@ i 1+ d@ i d! i 1+ d! then loop loop ;
: show ( -- ) n 0 do i d@ . loop cr ;
bubble show  ' > is before? bubble show
: hanoi ( n from to via -- ) 3 pick 0= if 2drop 2drop exit then
  3 pick 1- 3 pick 2 pick 4 pick recurse
  2 pick . ." ->" over . 
  3 pick 1- 2 pick 4 pick 3 pick recurse 2drop 2drop ;
3 1 3 2 hanoi cr
create sieve 100 allot
: primes ( -- ) sieve 100 1 fill 100 2 do sieve i + c@ if i . i dup * 100 < if 100 i dup * do 0 sieve i + c! j +loop then then loop ;
primes cr
: isqrt ( n -- r ) dup 2 < if exit then dup 2/ begin 2dup / over + 2/ 2dup > while nip repeat drop nip ;
0 isqrt . 1 isqrt . 15 isqrt . 16 isqrt . 1000000 isqrt . cr
: pow ( b e -- b^e ) 1 swap 0 ?do over * loop nip ; 2 10 pow . 3 5 pow . cr
: digits ( n -- ) 0 swap begin 10 /mod >r + r> ?dup 0= until . ; 12345 digits cr
: binary. ( n -- ) base @ swap 2 base ! . base ! ; 10 binary. cr
: palindrome? ( a u -- f ) 2dup + 1- swap 2/ 0 ?do over i + c@ over i - c@ <> if 2drop 0 unloop exit then loop 2drop -1 ;
s" racecar" palindrome? . s" abca" palindrome? . cr
: fizz ( n -- ) dup 15 mod 0= if drop ." FizzBuzz" exit then dup 3 mod 0= if drop ." Fizz" exit then dup 5 mod 0= if drop ." Buzz" exit then . ;
: fizzbuzz 16 1 do i fizz space loop ; fizzbuzz cr
: triangle ( n -- ) 1+ 1 do i 0 do [char] * emit loop cr loop ; 4 triangle
: max-of ( addr n -- m ) over @ -rot cells over + swap ?do i @ max cell +loop ;
data n max-of . cr
: count-bits ( u -- n ) 0 swap begin ?dup while dup 1 and rot + swap 1 rshift repeat ; 255 count-bits . 1023 count-bits . cr
: xor-swap ( a b -- b a ) over xor dup rot xor dup rot xor ; 3 5 xor-swap . . cr
: gcd ( a b -- g ) begin ?dup while tuck mod repeat ; : lcm ( a b -- l ) 2dup gcd */ ; 4 6 lcm . 21 6 lcm . cr
