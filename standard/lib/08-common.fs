\ Tarnwick standard library, part 8: the words of other systems that
\ portable libraries look for, in FORTH-WORDLIST as in gforth. Each is
\ what gforth's of the name does; no standard word changes its meaning
\ (-ROT, defined by the boot source, is ( a b c -- c a b ) as elsewhere).

: CELL ( -- u ) [ 1 CELLS ] LITERAL ;
: NOOP ( -- ) ;
: BOUNDS ( addr u -- addr+u addr ) OVER + SWAP ;
: ON ( addr -- ) TRUE SWAP ! ;
: OFF ( addr -- ) FALSE SWAP ! ;
: PERFORM ( i*x addr -- j*x ) @ EXECUTE ;
\ (HOST-CLOCK)'s fields, as standard_clock (standard/clock.cpp) fills
\ them: the microseconds, low cell then high cell, then the milliseconds.
CREATE (CLOCK-FIELDS) 3 CELLS ALLOT
: (CLOCK-MS) ( -- addr ) [ (CLOCK-FIELDS) 2 CELLS + ] LITERAL ;
: (READ-CLOCK) ( -- ) (CLOCK-FIELDS) (HOST-CLOCK) SYSCALL1 DROP ;
\ Microseconds since 1970.
: UTIME ( -- ud ) (READ-CLOCK) (CLOCK-FIELDS) DUP @ SWAP CELL+ @ ;
\ Milliseconds of the same clock, modulo 2^32: for intervals.
: MS@ ( -- u ) (READ-CLOCK) (CLOCK-MS) @ ;
\ gforth's conditional compilation on whether a name is defined.
: [IFDEF] ( "name" -- ) POSTPONE [DEFINED] POSTPONE [IF] ; IMMEDIATE
: [IFUNDEF] ( "name" -- ) POSTPONE [UNDEFINED] POSTPONE [IF] ; IMMEDIATE
