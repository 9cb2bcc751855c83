\ gforth's { } locals built on (LOCAL) as compat/anslocal.fs builds them.
: hyp ( a b -- c ) { a b } a a * b b * + ;
3 4 hyp . cr
: rev3 ( a b c -- c b a ) { a b c -- } c b a ;
1 2 3 rev3 . . . cr
: count-to ( n -- ) { n } n 0 ?do i n + . loop ;
3 count-to cr
: fib ( n -- f ) { n } n 2 < if n exit then n 1- recurse n 2 - recurse + ;
20 fib . cr
