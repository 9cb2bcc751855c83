\ String handling: fill, reverse-copy, count and compare byte strings.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
256 CONSTANT LEN
CREATE BUF1 LEN ALLOT  CREATE BUF2 LEN ALLOT
: FILLS ( -- ) LEN 0 DO I 26 MOD 65 + BUF1 I + C! LOOP ;
: REVERSE ( -- ) LEN 0 DO BUF1 I + C@ BUF2 LEN 1- I - + C! LOOP ;
: COUNT-A ( addr len -- n ) 0 SWAP 0 DO OVER I + C@ 65 = IF 1+ THEN LOOP NIP ;
\ SAME? ( a1 a2 len -- flag ) the two strings are equal
: SAME? ( a1 a2 len -- flag )
    0 DO OVER I + C@ OVER I + C@ <> IF 2DROP FALSE UNLOOP EXIT THEN LOOP 2DROP TRUE ;
: BENCH ( -- )
    FILLS 0 10000 0 DO
        REVERSE BUF2 LEN COUNT-A +
        BUF1 BUF2 LEN SAME? IF 1+ THEN
        S" ABCDEFGHIJKLMNOPQRSTUVWXYZ" DROP BUF1 26 SAME? IF 1+ THEN
    LOOP . CR ;
BENCH BYE
