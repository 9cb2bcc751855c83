\ Floating point: arithmetic and output
1e 2e f+ f. 10e 3e f/ f. 2e fsqrt f. cr
3.14159e fdup f* f. cr
1e 0e f/ fdrop 
1.5e f>s . 2.5e fround f>s . -2.5e fround f>s . cr
7 s>f 2e f* f. cr
1e-3 f. 1e6 f. 123456789e f. cr
1e 3e f/ fe. cr
2e 8e f** f. cr
0e fsin f. 0e fcos f. cr
1e fexp fln f. cr
: fsum ( n -- r ) 0e 0 ?do i s>f f+ loop ; 100 fsum f. cr
fvariable fv 3.5e fv f! fv f@ f. cr
2.5e fconstant fc fc f. cr
1e 2e f< . 2e 1e f< . 1e 1e f= . 0e f0= . -1e f0< . cr
1e 2e fmax f. 1e 2e fmin f. -3e fabs f. 3e fnegate f. cr
1.7e floor f. -1.7e floor f. cr
1e 2e 3e frot f. f. f. cr 1e 2e fswap f. f. 1e 2e fover f. f. f. cr
fdepth . cr
: newton ( r -- r ) fdup 2e f/ 20 0 do fover fover f/ f+ 2e f/ loop fswap fdrop ; 2e newton f. cr
10 set-precision pi f. 1e 7e f/ f. cr
6 set-precision pi f. cr
create farr 4 floats allot
: fa ( i -- addr ) floats farr + ;
: fill-fa 4 0 do i s>f 1.5e f* i fa f! loop ; : show-fa 4 0 do i fa f@ f. loop ; fill-fa show-fa cr
1.5e 2e f* f>d d. cr
s" 3.25" >float . f. cr s" abc" >float . cr
123.456e fs. 0.001e fs. cr
