\ The longest Collatz chain below 100,000: BEGIN WHILE REPEAT, the step
\ count kept in a VARIABLE.
VARIABLE STEPS
: CHAIN ( n -- )
    0 STEPS !  BEGIN DUP 1 <> WHILE DUP 1 AND IF 3 * 1+ ELSE 2/ THEN 1 STEPS +! REPEAT DROP ;
: MAIN ( -- ) 0 100000 1 DO I CHAIN STEPS @ MAX LOOP . CR ;
