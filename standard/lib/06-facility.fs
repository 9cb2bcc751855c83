\ Tarnwick standard library, part 6: the FACILITY words programs use most:
\ the cursor and the screen (ANSI sequences), KEY?, MS and TIME&DATE.

: (ESCAPE-CSI) ( -- ) 27 EMIT [CHAR] [ EMIT ;
: (.DECIMAL) ( u -- ) BASE @ >R DECIMAL 0 <# #S #> TYPE R> BASE ! ;
: AT-XY ( column row -- ) (ESCAPE-CSI) 1+ (.DECIMAL) [CHAR] ; EMIT 1+ (.DECIMAL) [CHAR] H EMIT ;
: PAGE ( -- ) (ESCAPE-CSI) [CHAR] 2 EMIT [CHAR] J EMIT 0 0 AT-XY ;
: KEY? ( -- flag ) (KEY-POS) @ (KEY-LEN) @ < IF TRUE EXIT THEN 9 (FILE-OP) ;
: EMIT? ( -- flag ) TRUE ;
: MS ( u -- ) 7 (FILE-OP) 2DROP ;
CREATE (CLOCK) 6 CELLS ALLOT
: TIME&DATE ( -- second minute hour day month year )
    (CLOCK) 8 (FILE-OP) 2DROP 6 0 DO (CLOCK) I CELLS + @ LOOP ;
