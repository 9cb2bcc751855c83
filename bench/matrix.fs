\ Multiply two 120 x 120 matrices of cells: CONSTANT, VARIABLE and an
\ index word in the inner loop.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
120 CONSTANT N
CREATE A N N * CELLS ALLOT
CREATE B N N * CELLS ALLOT
CREATE C N N * CELLS ALLOT
VARIABLE SUM  VARIABLE ROW  VARIABLE COL
: IDX ( i j -- offset ) SWAP N * + CELLS ;
: INIT ( -- ) N 0 DO N 0 DO J I + A J I IDX + ! J I - B J I IDX + ! LOOP LOOP ;
: MMUL ( -- )
    N 0 DO I ROW !
        N 0 DO I COL !
            0 SUM !
            N 0 DO A ROW @ I IDX + @  B I COL @ IDX + @  * SUM +! LOOP
            SUM @ C ROW @ COL @ IDX + !
        LOOP
    LOOP ;
: CHECKSUM ( -- n ) 0 N N * 0 DO C I CELLS + @ + LOOP ;
INIT MMUL MMUL CHECKSUM . CR
BYE
