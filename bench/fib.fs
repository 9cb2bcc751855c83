\ Recursive Fibonacci: calls, returns and arithmetic.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
: FIB ( n -- fib ) DUP 2 < IF EXIT THEN DUP 1- RECURSE SWAP 2 - RECURSE + ;
30 FIB . CR
BYE
