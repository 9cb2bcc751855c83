\ CREATE DOES>, VALUE, DEFER, CONSTANT, VARIABLE, 2VARIABLE, BUFFER:
: counter ( n "name" -- ) create , does> ( -- n ) dup @ 1 rot +! ;
10 counter c1  c1 . c1 . c1 . cr
: table: ( "name" n*x n -- ) create 0 ?do , loop does> swap cells + @ ;
30 20 10 3 table: tbl  0 tbl . 1 tbl . 2 tbl . cr
: point ( x y "name" -- ) create , , does> 2@ ;
3 4 point p  p . . cr
: enum ( n "name" -- n+1 ) dup constant 1+ ;
0 enum red enum green enum blue drop  red . green . blue . cr
5 value v  v . 7 to v v . cr
: bump ( -- ) v 1+ to v ; bump bump v . cr
defer op  ' + is op  3 4 op .  ' * is op 3 4 op . cr
: show ( -- ) ['] op defer@ ['] * = . ; show cr
: do-op ( a b xt -- c ) execute ; 6 7 ' - do-op . cr
variable x 42 x ! x @ . 5 x +! x @ . x ? cr
2variable dv 1 2 dv 2! dv 2@ . . cr
100 constant hundred hundred . cr
1 2 2constant pair pair . . cr
create buf 10 allot  buf 10 char * fill buf 10 type cr
create bb 16 allot  bb 16 erase bb c@ . cr

: defines ( n "name" -- ) create , does> @ * ;
3 defines triple  4 defines quad  5 triple . 5 quad . cr
: struct 0 ; : field ( n1 n2 "name" -- n3 ) create over , + does> @ + ;
struct cell field .a cell field .b constant /pair
create pr /pair allot 11 pr .a ! 22 pr .b ! pr .a @ . pr .b @ . cr
begin-structure rec field: r.x field: r.y cfield: r.c end-structure
create r1 rec allot 5 r1 r.x ! 6 r1 r.y ! 65 r1 r.c c! r1 r.x @ . r1 r.y @ . r1 r.c c@ emit cr
: make-adder ( n "name" -- ) create , does> @ + ;
10 make-adder add10 5 add10 . cr
' add10 >body @ . cr
here 5 , here swap - cell / . cr
