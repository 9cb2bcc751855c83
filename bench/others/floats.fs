\ Floats: the Mandelbrot set's escape counts on a 160 by 120 grid with
\ FVARIABLEs, the stack words and a row kept in a FLOATS array with F@
\ and F!; each row is summed from the array.
160 CONSTANT WIDTH
120 CONSTANT HEIGHT
64 CONSTANT MOST
CREATE ROW WIDTH FLOATS ALLOT
FVARIABLE RE
FVARIABLE IM
: ESCAPE ( -- n ) ( F: -- )
    0E 0E  MOST 0 DO
        FOVER FDUP F*  FOVER FDUP F*  FOVER FOVER F+ 4E F< 0= IF
            FDROP FDROP FDROP FDROP I UNLOOP EXIT THEN
        F- RE F@ F+  FROT FROT F* 2E F* IM F@ F+
    LOOP FDROP FDROP MOST ;
: ROW! ( y -- ) S>F 40E F/ 1.5E F- IM F!
    WIDTH 0 DO  I S>F 50E F/ 2.2E F- RE F!  ESCAPE S>F  ROW I FLOATS + F!  LOOP ;
: ROW-SUM ( -- n ) 0E  WIDTH 0 DO ROW I FLOATS + F@ F+ LOOP F>S ;
: MAIN ( -- ) 0  5 0 DO  HEIGHT 0 DO I ROW! ROW-SUM + LOOP  LOOP . CR ;
