\ A linked list built with ALLOCATE, summed, and given back with FREE:
\ 200 times 5,000 nodes of two cells (link, value). Standard Forth.
0 VALUE HEAD
: PUSH-NODE ( n -- ) 2 CELLS ALLOCATE THROW  TUCK CELL+ !  HEAD OVER !  TO HEAD ;
: BUILD ( n -- ) 0 TO HEAD  0 ?DO I PUSH-NODE LOOP ;
: SUM ( -- n ) 0 HEAD BEGIN ?DUP WHILE DUP CELL+ @ ROT + SWAP @ REPEAT ;
: RELEASE ( -- ) HEAD BEGIN ?DUP WHILE DUP @ SWAP FREE THROW REPEAT  0 TO HEAD ;
: MAIN ( -- ) 0  200 0 DO 5000 BUILD SUM MAX RELEASE LOOP  . CR ;
