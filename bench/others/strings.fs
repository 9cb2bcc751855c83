\ Strings: a counted string built with a PLACE-style word and appends of
\ S" literals, copied with MOVE and CMOVE, searched with SEARCH and
\ /STRING, and compared with COMPARE.
CREATE TEXT 256 ALLOT
CREATE COPY 256 ALLOT
: PUT ( addr u dest -- ) 2DUP C!  1+ SWAP MOVE ;
: ADD ( addr u dest -- ) >R  R@ COUNT + SWAP DUP >R MOVE  R> R@ C@ + R> C! ;
: BUILD ( -- )
    S" the quick " TEXT PUT
    6 0 DO S" brown fox jumps over " TEXT ADD  S" a lazy dog; " TEXT ADD LOOP ;
: HITS ( addr u -- n ) 0 >R BEGIN S" fox" SEARCH WHILE R> 1+ >R 1 /STRING REPEAT 2DROP R> ;
: SAME ( -- n ) TEXT COUNT COPY SWAP CMOVE  TEXT COUNT COPY OVER COMPARE 0= 1 AND ;
: MAIN ( -- ) 0  20000 0 DO BUILD  TEXT COUNT HITS +  SAME +  LOOP . CR ;
