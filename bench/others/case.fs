\ CASE OF ENDOF: a small stack machine whose program is a byte string,
\ each operation picked with CASE.
CREATE PROGRAM 1 C, 2 C, 3 C, 1 C, 4 C, 2 C, 5 C, 6 C, 1 C, 3 C, 7 C, 0 C,
: STEP ( acc op -- acc' )
    CASE
        1 OF 3 + ENDOF
        2 OF 2* ENDOF
        3 OF 1- ENDOF
        4 OF 5 XOR ENDOF
        5 OF DUP 2/ + ENDOF
        6 OF 255 AND ENDOF
        7 OF 2/ ENDOF
    ENDCASE ;
: RUN ( acc -- acc' ) PROGRAM BEGIN DUP C@ ?DUP WHILE SWAP >R STEP R> 1+ REPEAT DROP ;
: MAIN ( -- ) 0  500000 0 DO I + RUN 65535 AND LOOP . CR ;
