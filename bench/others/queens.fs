\ The solutions of the 10 queens problem, counted by backtracking, with
\ ?DO ... LOOP and an early UNLOOP EXIT.
10 CONSTANT N
CREATE COLUMNS N CELLS ALLOT   \ the column of the queen in each row
VARIABLE SOLUTIONS
: SAFE? ( row col -- flag )
    OVER 0 ?DO  I CELLS COLUMNS + @
        2DUP = IF DROP 2DROP FALSE UNLOOP EXIT THEN
        OVER - ABS  2 PICK I - = IF 2DROP FALSE UNLOOP EXIT THEN
    LOOP 2DROP TRUE ;
: TRY-ROW ( row -- )
    DUP N = IF DROP 1 SOLUTIONS +! EXIT THEN
    N 0 ?DO DUP I SAFE? IF I OVER CELLS COLUMNS + !  DUP 1+ RECURSE THEN LOOP DROP ;
: MAIN ( -- ) 0 SOLUTIONS ! 2 0 DO 0 TRY-ROW LOOP SOLUTIONS @ . CR ;
