+LOOP in the standard mode: the loop ends when the index crosses the
boundary between the limit minus one and the limit, in either direction,
and at no other point; an index that passes between MAX-N and MIN-N goes
on. The expected output is gforth's for the same files: the numbers near
MAX-N and MIN-N are printed by their distance from it (max-3, min+5), and
the quarter of the range as q*k, so that they are the same whatever the
cell size. Run with --standard (CTest sets CASE_SWITCHES), and with
--native too.

--- file table.fs
: max-int ( -- n ) 0 invert 1 rshift ;
: min-int ( -- n ) max-int invert ;
\ .c prints a number near max-int or min-int by its distance from it,
\ so the output is the same whatever the cell size
: q ( -- n ) max-int 2/ 1+ ;   \ a quarter of the range
: .c ( x -- )
    dup min-int - 1000 u< if ." min+" min-int - . exit then
    dup max-int - negate 1000 u< if ." max-" max-int - negate . exit then
    dup 0<> over q mod 0= and if ." q*" q / . exit then . ;
\ (t) runs limit first DO ... step +LOOP, at most 12 turns
variable turns  variable step
: (t) ( limit first step -- )
    step ! 0 turns ! do i .c 1 turns +! turns @ 12 = if ." ... " leave then step @ +loop ;
: t ( limit first step -- ) (t) cr ;
--- args
/f:table.fs
/f:cases.fs
--- status
0

=== steps up and down that divide the range or not; a step down lands on the limit and goes on
--- file cases.fs
10 0 3 t
10 0 1 t
10 0 4 t
0 10 -1 t
0 10 -3 t
0 9 -3 t
-10 0 -4 t
-10 0 -5 t
-5 -20 5 t
--- stdout
0 3 6 9 
0 1 2 3 4 5 6 7 8 9 
0 4 8 
10 9 8 7 6 5 4 3 2 1 0 
10 7 4 1 
9 6 3 0 
0 -4 -8 
0 -5 -10 
-20 -15 -10 

=== a loop that starts at its limit runs round the whole range going up and once going down; a step of 0 never ends
--- file cases.fs
10 10 1 t
10 10 -1 t
10 10 0 t
10 9 0 t
--- stdout
10 11 12 13 14 15 16 17 18 19 20 21 ... 
10 
10 10 10 10 10 10 10 10 10 10 10 10 ... 
9 9 9 9 9 9 9 9 9 9 9 9 ... 

=== steps across MAX-N and MIN-N: the index passes between them and goes on; the loop ends only at its limit
--- file cases.fs
0 0 max-int t
0 1 max-int t
0 -1 min-int t
0 0 min-int t
0 min-int 5 + -10 t
min-int 16 + max-int 15 - 8 t
max-int 15 - min-int 16 + -8 t
min-int 16 + max-int 15 - 1 t
max-int min-int max-int t
max-int 1- min-int max-int 2/ 1+ t
min-int max-int min-int t
min-int max-int -1 t
max-int min-int 1 t
max-int max-int 1- 1 t
min-int min-int 1+ -1 t
max-int 1- max-int 1- -1 t
0 5 min-int t
5 0 min-int t
--- stdout
0 max-0 -2 
1 min+0 -1 
-1 max-0 
0 
min+5 max-4 max-14 max-24 max-34 max-44 max-54 max-64 max-74 max-84 max-94 max-104 ... 
max-15 max-7 min+0 min+8 
min+16 min+8 min+0 max-7 max-15 
max-15 max-14 max-13 max-12 max-11 max-10 max-9 max-8 max-7 max-6 max-5 max-4 ... 
min+0 -1 max-1 
min+0 q*-1 0 q*1 
max-0 -1 
max-0 max-1 max-2 max-3 max-4 max-5 max-6 max-7 max-8 max-9 max-10 max-11 ... 
min+0 min+1 min+2 min+3 min+4 min+5 min+6 min+7 min+8 min+9 min+10 min+11 ... 
max-1 
min+1 min+0 
max-1 
5 
0 min+0 

=== steps compiled as literals, ?DO, nesting with J, LEAVE
--- file cases.fs
: up 0 0 do i .c max-int +loop ;  up cr
: down 0 -1 do i .c min-int +loop ;  down cr
: thirds 10 0 do i . 3 +loop ;  thirds cr
: qd ( limit first -- ) ?do i . -2 +loop ;  5 5 qd 0 5 qd cr
: nest 20 0 do 3 0 do j i + . loop 10 +loop ;  nest cr
: lv 0 100 do i 70 < if leave then i . -10 +loop ;  lv cr
: sum 0 min-int 16 + max-int 15 - do 1+ 4 +loop ;  sum . cr
--- stdout
0 max-0 -2 
-1 max-0 
0 3 6 9 
5 3 1 
0 1 2 10 11 12 
100 90 80 70 
8 

=== INLINE refuses the standard step and the other words of the mode that read the cell after theirs
--- args
--- stdin
: c1 inline (+loop-std) ;code
: c2 inline (l@) ;code
: c3 inline (locals) ;code
: c4 inline (l!) ;code
--- stdout
Cannot INLINE (+LOOP-STD)
Cannot INLINE (L@)
Cannot INLINE (LOCALS)
Cannot INLINE (L!)

=== INLINE refuses the words of the mode that call or jump to a routine by relative address, and copies the others
--- args
--- stdin
: c5 inline (find-name) ;code
: c6 inline fdup ;code
: c7 inline f+ ;code
: c8 inline (no-catch) ;code
: c9 inline (boot-interpret) ;code
: dd inline d+ ;code  1 0 2 0 dd d.
--- stdout
Cannot INLINE (FIND-NAME)
Cannot INLINE FDUP
Cannot INLINE F+
Cannot INLINE (NO-CATCH)
Cannot INLINE (BOOT-INTERPRET)
3  ok
