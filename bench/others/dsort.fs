\ Insertion sort of a CREATE ... DOES> array through a DEFERred
\ comparison: each access a DOES> word, each comparison an EXECUTE.
: ARRAY ( n "name" -- ) CREATE CELLS ALLOT  DOES> ( i -- addr ) SWAP CELLS + ;
3000 CONSTANT N
N ARRAY DATA
DEFER BEFORE? ( a b -- flag )
: ASCENDING ( a b -- flag ) < ;
' ASCENDING IS BEFORE?
VARIABLE SEED
: RAND ( -- u ) SEED @ 1103515245 * 12345 + $FFFFFFFF AND DUP SEED ! 16 RSHIFT 32767 AND ;
: FILL-DATA ( -- ) N 0 DO RAND I DATA ! LOOP ;
: SORT ( -- )
    N 1 DO
        I DATA @ I  BEGIN DUP 0> WHILE 2DUP 1- DATA @ BEFORE? WHILE
            DUP 1- DATA @ OVER DATA !  1-
        REPEAT THEN DATA !
    LOOP ;
: CHECK ( -- ) N 1 DO I 1- DATA @ I DATA @ > ABORT" unsorted" LOOP ;
: MAIN ( -- ) 1 SEED ! FILL-DATA SORT CHECK 0 DATA @ . N 1- DATA @ . CR ;
