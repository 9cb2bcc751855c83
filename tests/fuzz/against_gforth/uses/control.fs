\ ENDIF and ?DUP-IF as compat/control.fs defines them.
: sign? ( n -- ) dup 0< if ." negative " endif 0> if ." positive " endif ;
-3 sign? 4 sign? 0 sign? cr
: nonzero ( n -- ) ?dup-if . else ." zero" then ;
7 nonzero 0 nonzero cr
: zero ( n -- ) ?dup-0=-if ." was zero" else . then ;
0 zero 9 zero cr
depth . cr
