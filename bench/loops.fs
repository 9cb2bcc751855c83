\ Nested counted loops: (DO), (LOOP), I and J.
: TEST-MODE ;
: INNER ( -- ) 1000 0 DO I J + DROP LOOP ;
: OUTER ( -- ) 10000 0 DO INNER LOOP ;
OUTER BYE
