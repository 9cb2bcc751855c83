\ Locals, gforth's { a b -- c } form (Tarnwick's {: :} locals are the same
\ words; gforth 0.7 has only this form): Euclid's greatest common divisor
\ with locals written by TO in a loop, and a sum of squares, over every
\ pair below 600.
: GCD ( a b -- g ) { a b } BEGIN b WHILE a b MOD  b TO a  TO b REPEAT a ;
: NORM ( x y -- n ) { x y -- n } x x *  y y *  + ;
: MAIN ( -- )
    0 600 1 DO  600 1 DO  I J GCD +  I J NORM 1023 AND +  LOOP LOOP . CR ;
