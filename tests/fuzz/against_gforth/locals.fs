\ Locals in the gforth and standard notations
: swap2 { a b -- b a } b a ;
1 2 swap2 . . cr
: hyp { a b -- c } a a * b b * + ;
3 4 hyp . cr
: lcount { n } n 0 ?do n i - . loop ;
4 lcount cr
: lt { a b }  0 { c } a b + to c c c * ;
2 3 lt . cr
: pair { a b } a . b . ;
7 8 pair cr
: withloop { lim } 0 lim 0 do i + loop ;
10 withloop . cr
: rec-local { n -- f } n 2 < if n exit then n 1- recurse n 2 - recurse + ;
15 rec-local . cr
: mixed ( x -- ) { a } a 1+ { b } a . b . ;
5 mixed cr
: lbl { a b c } c b a ;
1 2 3 lbl . . . cr
: upd { a } a 1+ to a a a * ;
4 upd . cr
: in-catch { x } x ['] negate catch drop x + ;
5 in-catch . cr
: dl { d: dd } dd d. 7. to dd dd d. ;
12345. dl cr
: fl { f: r } r r f* f. ;
3e fl cr
: lvalues { a b } a b < if a else b then ;
3 9 lvalues . 9 3 lvalues . cr
depth . cr
