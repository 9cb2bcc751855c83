The floating-point word sets of the standard mode (FLOATING and FLOATING
EXT): number syntax, conversion both ways, output as gforth shows it,
IEEE values, the functions, memory, defining words and the float stack's
faults; every case also runs with --native.

=== number syntax: 1E 1.5e-3 -2.E+1 +1.5E2 while BASE is ten, compiled as literals too; not in hex
--- stdin
1E f. 1.5e-3 f. -2.E+1 f. +1.5E2 f. 1e0 f. 12.5E-1 f. 1.e f.
: lits 1.25e 2E f* ; lits f. fdepth .
hex 1E . 1e . decimal fdepth .
1.5
1e1e
.5e
1d2
--- stdout
1. 0.0015 -20. 150. 1. 1.25 1.  ok
2.5 0  ok
1E 1E 0  ok
 ok
--- stderr
stdin:4: Undefined word: 1.5
stdin:5: Undefined word: 1e1e
stdin:7: Undefined word: 1d2
--- status
0

=== >FLOAT: every form it takes, blanks, the empty string, and what it refuses
--- stdin
: t ( addr u -- ) 2dup type ." : " >float if fs. else ." false " then ;
s" 1" t s" 1." t s" .5" t s" -1.5" t s" +1.5e3" t s" 1e" t s" 1e+" t s" 1E-2" t
s" 1d2" t s" 1D2" t s" 1.5+3" t s" 1.5-3" t s" " t s"    " t s" 1e999" t s" -1e999" t s" 1e-999" t
s"  1" t s" 1 " t s" ." t s" e" t s" 1e1.5" t s" inf" t s" nan" t s" 1,5" t s" --1" t s" 1ee" t s" e5" t s" 1q5" t s" 0x10" t
fdepth .
--- stdout
 ok
1: 1.00000000000000E0 1.: 1.00000000000000E0 .5: 5.00000000000000E-1 -1.5: -1.50000000000000E0 +1.5e3: 1.50000000000000E3 1e: 1.00000000000000E0 1e+: 1.00000000000000E0 1E-2: 1.00000000000000E-2  ok
1d2: 1.00000000000000E2 1D2: 1.00000000000000E2 1.5+3: 1.50000000000000E3 1.5-3: 1.50000000000000E-3 : 0.00000000000000E0    : 0.00000000000000E0 1e999: inf -1e999: -inf 1e-999: 0.00000000000000E0  ok
 1: false 1 : false .: false e: false 1e1.5: false inf: false nan: false 1,5: false --1: false 1ee: false e5: false 1q5: false 0x10: false  ok
0  ok
--- status
0

=== REPRESENT: exact digits, rounded to nearest with ties to even, the carry into the exponent, signs and specials
--- stdin
create buf 20 allot
: r ( u -- ) >r buf 20 bl fill buf r@ represent rot . swap . . buf r> type space ;
1.5e 1 r 2.5e 1 r 0.5e 1 r 9.99e 2 r 9.95e 2 r 0.125e 2 r 0.375e 2 r
0e 5 r -0e 5 r 123.456e 5 r -123.456e 3 r 1e-300 3 r
0.1e 20 r 2e 3e f/ 17 r 5e-324 17 r 1.7976931348623157e308 17 r
1e 0e f/ 5 r -1e 0e f/ 5 r 0e 0e f/ 5 r fdepth .
--- stdout
 ok
 ok
1 0 -1 2 1 0 -1 2 0 0 -1 5 2 0 -1 10 1 0 -1 99 0 0 -1 12 0 0 -1 38  ok
1 0 -1 00000 1 -1 -1 00000 3 0 -1 12346 3 -1 -1 123 -299 0 -1 100  ok
0 0 -1 10000000000000000555 0 0 -1 66666666666666663 -323 0 -1 49406564584124654 309 0 -1 17976931348623157  ok
0 0 0 inf   0 -1 0 inf   0 0 0 nan   0  ok
--- status
0

=== F. FE. FS. at the default precision, as gforth prints them
--- stdin
1e f. 1.5e f. 123.456e f. 1e10 f. 1e-5 f. 1e20 f. 0e f. -0e f. -1.5e f. 0.1e f. 2e 3e f/ f.
1e fe. 123.456e fe. 1e10 fe. 1e-5 fe. 12345e fe. 0e fe. -0e fe. 1e 3e f/ fe.
1e fs. 123.456e fs. 1e10 fs. 1e-5 fs. 0e fs. -0e fs. 1e 3e f/ fs. -2.5e-7 fs.
1e300 fs. 1.7976931348623157e308 fs. 5e-324 fs. 2.2250738585072014e-308 fe. precision .
--- stdout
1. 1.5 123.456 10000000000. 0.00001 100000000000000000000. 0. -0. -1.5 0.1 0.666666666666667  ok
1.00000000000000E0 123.456000000000E0 10.0000000000000E9 10.0000000000000E-6 12.3450000000000E3 0.00000000000000E0 -0.00000000000000E0 333.333333333333E-3  ok
1.00000000000000E0 1.23456000000000E2 1.00000000000000E10 1.00000000000000E-5 0.00000000000000E0 -0.00000000000000E0 3.33333333333333E-1 -2.50000000000000E-7  ok
1.00000000000000E300 1.79769313486232E308 4.94065645841247E-324 22.2507385850720E-309 15  ok
--- status
0

=== F. FE. FS. at precisions 1, 5, 8 and 17: 17 digits show the double exactly
--- stdin
5 set-precision 1e 3e f/ f. 1e 3e f/ fe. 123456789e f. 123456789e fe. 123456789e fs. 0.000123456789e f.
1 set-precision 2e 3e f/ f. 9.5e f. 0.5e f. 1.5e f. 2.5e f. 95e fs.
8 set-precision 3.14159265e fe. 299792458e fe. 6.02214076e23 fs. -1.602176634e-19 fe.
17 set-precision 0.1e f. 0.1e fs. 1e 3e f/ f. 1e23 f. precision .
15 set-precision 1e100 f.
--- stdout
0.33333 333.33E-3 123460000. 123.46E6 1.2346E8 0.00012346  ok
0.7 10. 0.5 2. 2. 1.E2  ok
3.1415927E0 299.79246E6 6.0221408E23 -160.21766E-21  ok
0.10000000000000001 1.0000000000000001E-1 0.33333333333333331 99999999999999992000000. 17  ok
10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000.  ok
--- status
0

=== IEEE values: infinities, NaNs and signed zeros
--- stdin
1e 0e f/ f. -1e 0e f/ f. 0e 0e f/ f. 1e 0e f/ fe. -1e 0e f/ fs. 0e 0e f/ fs.
1e 0e f/ fdup f- f. 1e 0e f/ 1e f+ f. -1e fsqrt f. 0e fln f.
-0e f. 0e fnegate fs. -0e f0= . -0e f0< . 0e -0e f= . 0e -0e f< . -0e fsqrt f.
0e 0e f/ fdup f= . 0e 0e f/ fdup f< . 0e 0e f/ 1e f< . 1e 0e f/ 1e300 f< .
1e308 10e f* f. 1e-320 1e-10 f* f. 2e -1074e f** fs. 0e fabs 1e fmin f.
--- stdout
inf -inf nan inf -inf nan  ok
nan inf nan -inf  ok
-0. -0.00000000000000E0 -1 0 -1 0 -0.  ok
0 0 0 0  ok
inf 0. 4.94065645841247E-324 0.  ok
--- status
0

=== the functions at a few points
--- stdin
2e fsqrt f. 1e fexp f. 2e fln f. pi f. 0.5e fsin f. 0.5e fcos f. 1e ftan f.
0.5e fasin f. 0.5e facos f. 1e fatan 4e f* f. 1e -1e fatan2 f. 0e -1e fatan2 f.
2e 10e f** f. 100e flog f. 2e falog f. 1e-10 fexpm1 fs. 1e-10 flnp1 fs.
1e fsinh f. 1e fcosh f. 1e ftanh f. 1e fasinh f. 2e facosh f. 0.5e fatanh f.
0.3e fsincos f. f. fdepth .
--- stdout
1.4142135623731 2.71828182845905 0.693147180559945 3.14159265358979 0.479425538604203 0.877582561890373 1.5574077246549  ok
0.523598775598299 1.0471975511966 3.14159265358979 2.35619449019234 3.14159265358979  ok
1024. 2. 100. 1.00000000005000E-10 9.99999999950000E-11  ok
1.1752011936438 1.54308063481524 0.761594155955765 0.881373587019543 1.31695789692482 0.549306144334055  ok
0.955336489125606 0.29552020666134 0  ok
--- status
0

=== arithmetic, rounding to nearest (once, also for subnormal products and quotients), and the rounding words
--- stdin
0.1e 0.2e f+ 17 set-precision f. 15 set-precision 1e 3e f/ 3e f* f. 7e 2e f- f. 2.5e -4e f* f. 1e 10e f/ f.
6.052076906864857e-155 6.332762963819319e-156 f* 3.832636848998e-310 0e f~ . 4.5904469922378436e-151 1.7300081042159489e-158 f* 7.941510498545194e-309 0e f~ .
1.798727958003486e-308 1.5164551859017925e0 f/ 1.1861398706179596e-308 0e f~ . 4.33215015810384e-309 1.7576197818282417e0 f/ 2.46478231691135e-309 0e f~ .
2.5e fround f. 3.5e fround f. -2.5e fround f. 2.5e floor f. -2.5e floor f. -2.5e ftrunc f. 2.7e ftrunc f.
1e 2e fmax f. 1e 2e fmin f. -3e fabs f. 3e fnegate f. 5e f2* f. 5e f2/ f. 4e 1/f f.
--- stdout
0.30000000000000004 1. 5. -10. 0.1  ok
-1 -1  ok
-1 -1  ok
2. 4. -2. 2. -3. -2. 2.  ok
2. 1. 3. -3. 10. 2.5 0.25  ok
--- status
0

=== stack words: FDUP FDROP FSWAP FOVER FROT F-ROT FNIP FTUCK FPICK FDEPTH
--- stdin
1e 2e 3e frot f. f. f. 1e 2e 3e f-rot f. f. f.
1e 2e fswap f. f. 1e 2e fover f. f. f. 1e fdup f. f. 1e 2e fnip f. 1e 2e ftuck f. f. f.
1e 2e 3e 2 fpick f. fdepth . fdrop fdrop fdrop fdepth .
--- stdout
1. 3. 2. 2. 1. 3.  ok
1. 2. 1. 2. 1. 1. 1. 2. 2. 1. 2.  ok
1. 3 0  ok
--- status
0

=== integers and floats: S>F D>F F>S F>D, toward zero
--- stdin
5 s>f f. -7 s>f f. 123456789012. d>f f. -1. d>f f. 9007199254740993. d>f f.
3.9e f>s . -3.9e f>s . 1e10 f>d d. -2.5e f>d d. 2147483647e f>s . -2147483648e f>s .
9.2e18 f>d d. -9223372036854775808e f>d d.
--- stdout
5. -7. 123456789012. -1. 9007199254740990.  ok
3 -3 10000000000 -2 2147483647 -2147483648  ok
9200000000000000000 -9223372036854775808  ok
--- status
0

=== a float no integer holds is -11, caught; the stacks go on
--- stdin
: try ( xt -- ) catch . fdepth . depth . ;
1e30 ' f>s try 2147483648e ' f>s try 1e 0e f/ ' f>d try 0e 0e f/ ' f>d try 1e19 ' f>d try
--- stdout
 ok
-11 1 0 -11 2 0 -11 3 0 -11 4 0 -11 5 0  ok
--- status
0

=== comparisons and F~ in its three forms
--- stdin
1e 2e f< . 2e 1e f< . 1e 1e f< . 1e 1e f= . 1e 2e f> . 1e 1e f<= . 1e 2e f>= . 1e 2e f<> .
-1e f0< . 0e f0< . 0e f0= . 1e f0= . 1e f0> .
1e 1.0000001e 0.001e f~ . 1e 1.1e 0.001e f~ . 1e 1e 0e f~ . 0e -0e 0e f~ . 0.1e 0.1e 0e f~ .
1e 1.0000001e -0.001e f~ . 1e 1.1e -0.001e f~ . 1e3 1.0001e3 -1e-3 f~ .
1e 1.1e 0.2e f~abs . 1e 1.1e 0.2e f~rel . 1e 1.5e 0.1e f~rel . 1e f0<> . 0e f0<> . -1e f0>= . 0e f0<= . float .
--- stdout
-1 0 0 -1 0 -1 0 -1  ok
-1 0 -1 0 -1  ok
-1 0 -1 0 -1  ok
-1 0 -1  ok
-1 -1 0 -1 0 0 -1 8  ok
--- status
0

=== memory: F@ F! DF@ DF! SF@ SF! and the sizes and alignment words: floats to 8 bytes, 32-bit floats to 4
--- stdin
create m 4 floats allot
1.5e m f! m f@ f. 2.25e m float+ df! m float+ df@ f.
0.1e m sf! m sf@ f. m @ . 1e40 m sf! m sf@ f. -1e-50 m sf! m sf@ f.
1 floats . 1 dfloats . 1 sfloats . 3 float+ . 3 sfloat+ . 3 dfloat+ . 5 faligned . 5 sfaligned . 5 dfaligned . 4 faligned .
here falign here swap - 8 < . here 8 mod . 1 allot here dfalign here swap - 8 < . here 8 mod . 1 allot sfalign here 4 mod .
fvariable fv1 fv1 8 mod . fv1 f@ f. 9 c, fvariable fv2 fv2 8 mod . 2.5e fv2 f! fv2 f@ f.
--- stdout
 ok
1.5 2.25  ok
0.100000001490116 1036831949 inf -0.  ok
8 8 4 11 7 11 8 8 8 8  ok
-1 0 -1 0 0  ok
0 0. 0 2.5  ok
--- status
0

=== FCONSTANT FVARIABLE FVALUE and TO, interpreted and compiled, and FLITERAL
--- stdin
1.5e fconstant c1 c1 f. fvariable v v f@ f. 3e v f! v f@ f.
2e fvalue fv fv f. 5e to fv fv f. : setfv ( F: r -- ) to fv ; 7e setfv fv f.
5 value iv 6 to iv iv . : seti 8 to iv ; seti iv .
: lit [ 2e 3e f* ] fliteral ; lit f. fdepth .
fliteral
--- stdout
1.5 0. 3.  ok
2. 5. 7.  ok
6 8  ok
6. 0  ok
--- stderr
stdin:5: Interpreting a compile-only word: fliteral
--- status
0

=== FFIELD: SFFIELD: DFFIELD: with the structure words
--- stdin
begin-structure point ffield: p.x sffield: p.s dffield: p.y end-structure
point . 0 p.x . 0 p.s . 0 p.y .
create pt point allot 1.5e pt p.x f! 2.5e pt p.y f! 0.5e pt p.s sf! pt p.x f@ pt p.y f@ f+ pt p.s sf@ f+ f.
--- stdout
 ok
24 0 8 16  ok
4.5  ok
--- status
0

=== ENVIRONMENT? answers for the float word sets
--- stdin
s" FLOATING" environment? . . s" FLOATING-EXT" environment? . .
s" FLOATING-STACK" environment? . . s" max-float" environment? . fs.
--- stdout
-1 -1 -1 -1  ok
-1 1024 -1 1.79769313486232E308  ok
--- status
0

=== floating-point stack underflow -45 and overflow -44, caught or reported; an error empties the stack
--- stdin
fdrop
1e 2e : x f+ f+ ; ' x catch . fdepth .
: deep 2000 0 do 1e loop ; ' deep catch . fdepth .
deep
fdepth .
3e 4e : y fdrop fdrop 2 throw ; ' y catch . fdepth . f. f.
1e 2e foo
fdepth .
1 fpick
f. fs. fe. fsin f>s
--- stdout
-45 2  ok
-44 2  ok
0  ok
2 2 4. 3.  ok
0  ok
--- stderr
stdin:1: Floating-point stack underflow
stdin:4: Floating-point stack overflow
stdin:7: Undefined word: foo
stdin:9: Floating-point stack underflow
stdin:10: Floating-point stack underflow
--- status
0

=== a bad address in F@ F! SF@ SF! is -9, and nothing is left on the x87 unit
--- stdin
0 f@
1e 0 f!
1e 0 sf!
0 sf@
fdepth . 1e 2e f+ f. 1e 3e f/ 3e f* f.
: fetch-bad ( -- ) 0 f@ ; ' fetch-bad catch . fdepth . depth .
--- stdout
0 3. 1.  ok
-9 0 0  ok
--- stderr
stdin:1: Invalid memory address
stdin:2: Invalid memory address
stdin:3: Invalid memory address
stdin:4: Invalid memory address
--- status
0

=== FMAX and FMIN: signed zeros in either order, a NaN loses to a number
--- stdin
-0e 0e fmax f. 0e -0e fmax f. -0e 0e fmin f. 0e -0e fmin f.
0e 0e f/ 1e fmax f. 1e 0e 0e f/ fmin f. 0e 0e f/ fdup fmax f. -1e 0e f/ 5e fmax f.
--- stdout
0. 0. -0. -0.  ok
1. 1. nan 5.  ok
--- status
0

=== float locals: F: in {: ... :}, from the floating-point stack, zero after |, TO, beside cell locals
--- stdin
: sq {: F: x :} x x f* ; 3e sq f.
: mix {: a F: x b F: y :} a . x f. b . y f. ; 1 2 1.5e 2.5e mix
: acc {: F: x | F: sum n -- F: r :} sum f. n . x sum f+ to sum sum x f* ; 4e acc f.
: two {: F: a F: b :} a b f- ; 10e 3e two f.
: nested {: F: x :} {: F: y :} x y f+ ; 1e 2e nested f.
: quoted {: F: x n :} [: {: a b :} a b + ;] n n rot execute . x f. ; 2.5e 4 quoted
: none {: F: x :} ; ' none catch . fdepth . depth .
--- stdout
9.  ok
1 1.5 2 2.5  ok
0. 0 16.  ok
7.  ok
3.  ok
8 2.5  ok
-45 0 0  ok
--- status
0

=== F.S shows the floating-point stack as gforth does: 16 columns each, the top last
--- stdin
1234.5e 0.001e -3e f.s
fdrop fdrop fdrop f.s
1e100 -1e-100 0e -0e f.s
fdrop fdrop fdrop fdrop 1e 0e f/ -1e 0e f/ 9.9999999999999e0 f.s
--- stdout
<3> 1.234500000000E3 1.00000000000E-3 -3.00000000000E0  ok
<0>  ok
<4> 1.0000000000E100 -1.00000000E-100 0.000000000000E0 -0.00000000000E0  ok
<3> inf              -inf             1.000000000000E1  ok
--- status
0
