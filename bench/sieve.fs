\ Byte sieve of Eratosthenes, 8190 flags, 1000 times: C@, C!, DO loops.
: TEST-MODE ( -- ) ;   \ its presence keeps the banner away
8190 CONSTANT SIZE
CREATE FLAGS SIZE ALLOT
: PRIMES ( -- count )
    SIZE 0 DO 1 FLAGS I + C! LOOP
    0 SIZE 0 DO
        FLAGS I + C@ IF
            I 2* 3 + DUP I +            ( count prime k )
            BEGIN DUP SIZE < WHILE 0 OVER FLAGS + C! OVER + REPEAT
            DROP DROP 1+
        THEN
    LOOP ;
: BENCH ( -- ) 0 1000 0 DO DROP PRIMES LOOP . CR ;
BENCH BYE
