\ A tester with the words of John Hayes' suite, { -> } and T{ -> }T, that
\ also counts: each test that fails prints its line; HAYES-SUMMARY
\ prints "PASSED p OF n".

VARIABLE #TESTS     0 #TESTS !
VARIABLE #FAILED    0 #FAILED !
VARIABLE START-DEPTH
VARIABLE ACTUAL-DEPTH
CREATE ACTUAL-RESULTS 64 CELLS ALLOT
VARIABLE VERBOSE    0 VERBOSE !

: EMPTY-STACK ( ... -- ) \ back to the depth at the start of the test
    DEPTH START-DEPTH @ < IF DEPTH START-DEPTH @ SWAP DO 0 LOOP THEN
    DEPTH START-DEPTH @ > IF DEPTH START-DEPTH @ DO DROP LOOP THEN ;
: ERROR ( addr u -- ) 1 #FAILED +! TYPE SOURCE TYPE CR EMPTY-STACK ;
: T{ ( -- ) 1 #TESTS +! DEPTH START-DEPTH ! ;
: -> ( ... -- )
    DEPTH DUP ACTUAL-DEPTH ! START-DEPTH @ > IF
        DEPTH START-DEPTH @ - 0 DO ACTUAL-RESULTS I CELLS + ! LOOP
    THEN ;
: }T ( ... -- )
    DEPTH ACTUAL-DEPTH @ = IF
        DEPTH START-DEPTH @ > IF
            DEPTH START-DEPTH @ - 0 DO
                ACTUAL-RESULTS I CELLS + @ <> IF S" INCORRECT RESULT: " ERROR LEAVE THEN
            LOOP
        THEN
    ELSE S" WRONG NUMBER OF RESULTS: " ERROR THEN ;
: { ( -- ) T{ ;         \ the older spellings of T{ and }T
: } ( ... -- ) }T ;
: TESTING ( -- ) SOURCE VERBOSE @ IF DUP >R TYPE CR R> >IN ! ELSE >IN ! DROP THEN ;
: HAYES-SUMMARY ( -- )
    BASE @ DECIMAL ." PASSED " #TESTS @ #FAILED @ - . ." OF " #TESTS @ . CR BASE ! ;
