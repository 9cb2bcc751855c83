\ gforth's counted loops as compat/loops.fs defines them in standard Forth.
: up ( n -- ) 0 +do i . loop ;
5 up 0 up -3 up cr
: uup ( u -- ) 0 u+do i . loop ;
4 uup 0 uup cr
: down ( n -- ) 0 swap -do i . 1 -loop ;
0 5 down cr
: udown ( -- ) 0 3 u-do i . 1 -loop ;
udown cr
: steps ( -- ) 20 0 +do i . 5 +loop ;
steps cr
