\ Nested counted loops: (DO), (LOOP), I and J, 10,000,000 turns.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
: NESTED ( -- x ) 0 10000 0 DO 1000 0 DO I J + XOR LOOP LOOP ;
NESTED . CR
BYE
