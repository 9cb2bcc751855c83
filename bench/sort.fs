\ Bubble sort of 3000 pseudo-random numbers in a CELLS array.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
3000 CONSTANT N
CREATE DATA N CELLS ALLOT
VARIABLE SEED
: RAND ( -- u ) SEED @ 1103515245 * 12345 + DUP SEED ! 65535 AND ;
: FILL-DATA ( -- ) N 0 DO RAND DATA I CELLS + ! LOOP ;
\ Swap the neighbours at addr when they are out of order.
: ORDERED ( addr -- )
    DUP @ OVER CELL+ @ 2DUP > IF 2 PICK ! SWAP CELL+ ! ELSE 2DROP DROP THEN ;
: BUBBLE ( -- ) N 1 DO N I - 0 DO DATA I CELLS + ORDERED LOOP LOOP ;
: CHECK ( -- )
    N 1 DO DATA I 1- CELLS + @ DATA I CELLS + @ > IF ." unsorted " LEAVE THEN LOOP ;
1 SEED ! FILL-DATA BUBBLE CHECK DATA @ . DATA N 1- CELLS + @ . CR
BYE
