\ More styles: a state machine, permutations, a hex dump, a vtable, doubles
: state-machine ( addr u -- depth ) 0 -rot bounds ?do
    i c@ case
      [char] ( of 1+ endof
      [char] ) of 1- endof
    endcase loop ;
s" (()())(" state-machine . s" ())" state-machine . cr
create perm 4 cells allot
: p@ ( i -- x ) cells perm + @ ;
: pswap ( i j -- ) 2dup p@ swap p@ rot cells perm + ! swap cells perm + ! ;
: .perm ( n -- ) 0 ?do i p@ . loop ." | " ;
: permute ( n k -- ) 2dup = if drop .perm exit then
  dup 2 pick swap ?do dup i pswap over over 1+ recurse dup i pswap loop 2drop ;
: init-perm 3 0 do i 1+ i cells perm + ! loop ; init-perm 3 0 permute cr
: hex2 ( c -- ) base @ >r hex 0 <# # # #> type r> base ! ;
: hexdump ( addr u -- ) bounds ?do i c@ hex2 space loop ;
s" Forth!" hexdump cr
: vtable create , , does> swap cells + @ execute ;
:noname ." speak-dog " ; :noname ." speak-cat " ; vtable animal
0 animal 1 animal cr
1000000000. 3 1 m*/ d. 123456789. 1000 um/mod . . cr
: dsum ( d1 d2 -- ) d+ d. ; 1. 2. dsum -5. 3. dsum cr
99 0 <# #s #> type 4294967295. <# #s #> type cr
1 2 2constant onetwo onetwo . . cr
: lit2 [ 7 8 ] 2literal ; lit2 . . cr
2variable dv 5 6 dv 2! dv 2@ swap . . cr
create ctab 1 c, 2 c, 3 c, align here ctab - cell = . cr
: arr-sum ( addr n -- s ) 0 -rot cells bounds ?do i @ + cell +loop ;
create nums 5 , 10 , 15 , nums 3 arr-sum . cr
: sq-table 5 1 do i dup * 4 .r loop cr ; sq-table
: *table 4 1 do 4 1 do i j * 3 .r loop cr loop ; *table
: ds-depth depth ; 1 2 3 ds-depth . drop drop drop cr
: ?pos ( n -- f ) 0> ; -1 ?pos . 1 ?pos . cr
: catch-in-does create , does> @ ['] throw catch ; 0 catch-in-does cz 5 catch-in-does c5 cz . c5 . cr
defer action : run-action action ; : a1 ." one " ; : a2 ." two " ;
' a1 is action run-action ' a2 is action run-action cr
: set-act ['] a1 is action ; set-act run-action cr
: float-series ( n -- ) 0e 1+ 1 do 1e i s>f f/ f+ loop f. ; 10 float-series cr
1e 2e 0.1e f~ . 1e 1.05e 0.1e f~ . 1e 1e 0e f~ . cr
2e falog f. 100e flog f. 1e fexpm1 f. 8e 1e 3e f/ f** f. cr
1.5e 2.5e fmin f. -0.5e fabs f. 10e ftrunc f. -2.7e fround f. cr
