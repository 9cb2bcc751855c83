\ VALUE and TO in loops, a 2VARIABLE read with 2@ and written with 2!,
\ and I and J in nested loops inside a word called from a third loop (K
\ is not a standard word).
0 VALUE COUNT-OF
0 VALUE SUM-OF
2VARIABLE PAIR
: INNER ( k -- k ) 40 0 DO 40 0 DO
        I J + OVER *  SUM-OF + 16777215 AND TO SUM-OF  COUNT-OF 1+ TO COUNT-OF
    LOOP LOOP ;
: OUTER ( -- ) 40 0 DO I INNER DROP LOOP ;
: SWAPPED ( -- ) PAIR 2@ SWAP 1+ PAIR 2! ;
: MAIN ( -- ) 0 0 PAIR 2!  60 0 DO OUTER SWAPPED LOOP
    SUM-OF . COUNT-OF . PAIR 2@ . . CR ;
