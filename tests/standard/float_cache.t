The float cache of --native (native/float_cache.cpp): straight runs of
float words laid down as one piece of code must leave exactly what the
threaded words leave: the bits of every float (a signalling NaN moved
stays signalling), infinities and NaNs, the float stack's depth, and the
same report for an underflow or overflow inside a run and for a fault
right after one. Every case also runs with --native.

=== moves and sign changes keep every bit, a signalling NaN's too
--- stdin
: bits ( F: r -- ) (fbits) hex u. u. decimal ;
create sn 1 , $7FF00000 ,
: moves ( F: r1 r2 -- r2 r1 r2 ) fswap fover fdup fdrop frot frot f-rot ;
1e sn f@ moves bits bits bits fdepth .
: signs ( F: r -- -r |r| r ) fdup fnegate fover fabs frot ;
sn f@ signs bits bits bits 2.5e signs f. f. f. fdepth .
--- stdout
 ok
 ok
 ok
7FF00000 1 7FF00000 1 3FF00000 0 0  ok
 ok
7FF00000 1 7FF00000 1 FFF00000 1 2.5 2.5 -2.5 0  ok
--- status
0

=== operations: an infinity past the double's range, subnormal products and quotients, NaNs, signed zeros, comparisons, S>F of a loop's index
--- stdin
: bits ( F: r -- ) (fbits) hex u. u. decimal ;
: big ( F: -- r ) 1e300 1e300 f* 1e-300 f* ;
: small ( F: -- r1 r2 ) 1e-300 1e-300 f* 1e300 f* 5e-324 2e f/ ;
: nans ( -- f1 f2 ) ( F: -- r ) 0e 0e f/ fdup fdup f= 1e 0e f/ fdup fnegate f< ;
: zeros ( -- f1 f2 f3 f4 ) -0e f0= 0e f0< -1e f0< 0e -0e f= ;
big bits small bits bits nans . . bits zeros . . . . fdepth .
: mandel ( F: x y -- r ) fover fdup f* fover fdup f* f+ 4e f< 0= f- 2e fsqrt f* . ;
3e 1e mandel f. 0.5e 0.25e mandel bits fdepth .
: counts ( F: -- r ) 0e 5 0 do i s>f f+ loop ;
: halves ( n -- ) ( F: -- r ) s>f 4e f/ ;
counts f. 14 halves f. -7 halves bits fdepth .
--- stdout
 ok
 ok
 ok
 ok
 ok
7FF00000 0 0 0 0 0 0 0 FFF80000 0 -1 -1 0 -1 0  ok
 ok
-1 2.82842712474619 0 3FD6A09E 667F3BCD 0  ok
 ok
 ok
10. 3.5 BFFC0000 0 0  ok
--- status
0

=== an underflow or overflow inside a run, and a fault right after one, report as the threaded words do
--- stdin
: two ( F: r1 r2 r3 -- r ) 1e f+ f+ f* ;
2e 3e two
fdepth .
2e 3e ' two catch . fdepth . fdrop fdrop
: bad ( F: -- r ) 1e 2e f+ 0 f@ f+ ;
bad
' bad catch . fdepth .
fdepth . f.
: fills ( F: -- i*r ) 1022 0 do 1e loop ;
: grow ( F: r -- r r ) 3e fdup fdup fdrop fdrop f* ;
fills grow
fdepth .
fills fdrop grow fdepth .
--- stdout
 ok
0  ok
-45 2  ok
 ok
-9 0  ok
0  ok
 ok
0  ok
1021  ok
--- stderr
stdin:2: Floating-point stack underflow
stdin:6: Invalid memory address
stdin:8: Floating-point stack underflow
stdin:11: Floating-point stack overflow
--- status
0

=== F@ and F! of FVARIABLEs and CREATE words inside a run; F! of a bad address as the threaded word faults
--- stdin
fvariable fv  variable cv  create buf 3 floats allot
: keep ( F: r -- r ) fdup fv f! 2e fv f@ f* fv f! fv f@ ;
1.5e keep f. fv f@ f. fdepth .
: cells! ( F: r -- ) fdup buf f! fdup buf float+ f! fnegate buf 2 floats + f! ;
3e cells! buf f@ f. buf float+ f@ f. buf 2 floats + f@ f. fdepth .
: bad! ( F: r -- ) 1e f+ 16 f! ;
1e bad! fdepth .
1e ' bad! catch . fdepth .
: odd ( F: r -- ) 1e f+ cv 1+ f! cv 1+ f@ ;
2e odd f. fdepth .
--- stdout
 ok
 ok
3. 3. 1  ok
 ok
3. 3. -3. 1  ok
 ok
-9 1  ok
 ok
3. 1  ok
--- stderr
stdin:7: Invalid memory address
--- status
0

=== the x87 unit rounds to doubles in a start from the image as in one that reads the library, and a run's results with it
--- stdin
: near ( F: -- r ) 1e 1.1102230246251567e-16 f+ 1e f- ;
near fs. 1e 1.1102230246251567e-16 f+ 1e f- fs.
--- stdout
 ok
2.22044604925031E-16 2.22044604925031E-16  ok
--- status
0

