\ THROW out of loops, locals and return-stack cells, caught at several depths
: in-loop ( n -- ) 10 0 do i over = if i 100 + throw then loop drop ;
: try-loop ( n -- ) ['] in-loop catch . depth . cr ;
3 try-loop 20 try-loop
: nested-loops ( -- ) 5 0 do 5 0 do i j * 6 = if i j + throw then loop loop ;
: try-nested ['] nested-loops catch . ; try-nested cr
: with-locals { a b -- } a b + 10 > if a b * throw then ;
: try-locals ( a b -- ) ['] with-locals catch . ; 3 4 try-locals 6 7 try-locals cr
: with-r ( n -- ) >r r@ 0= if r> drop 77 throw then r> drop ;
: try-r ( n -- ) ['] with-r catch . ; 0 try-r 1 try-r cr
: level3 ( n -- ) dup 3 = if throw then drop ;
: level2 ( n -- ) { n } n 0 ?do i level3 loop ;
: level1 ( n -- r ) ['] level2 catch ;
5 level1 . 2 level1 . cr
: count-throws ( -- n ) 0 20 0 do i ['] level3 catch if drop 1+ then loop ; count-throws . cr
: loop-after-catch ( -- ) 3 0 do i ['] level3 catch drop i . loop ; loop-after-catch cr
defer deep-catch-x
: deep-catch ( n -- ) dup 0= if 9 throw then 1- ['] deep-catch-x catch throw ;
' deep-catch is deep-catch-x
: try-deep ( -- ) 50 ['] deep-catch catch . ; try-deep cr
: leave-in-catch ( -- ) 10 0 do i 5 = if leave then i . loop ; ' leave-in-catch catch . cr
: exit-in-loop ( -- n ) 10 0 do i 4 = if i unloop exit then loop -1 ; ' exit-in-loop catch . . cr
variable hits
: handler ( -- ) 1 hits +! ;
: guarded ( xt -- ) catch if handler then ;
: thrower 1 throw ; : quiet ;
0 hits ! ' thrower guarded ' quiet guarded ' thrower guarded hits @ . cr
depth . cr
