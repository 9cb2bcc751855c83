\ Number output into a buffer: <# # #S HOLD SIGN #> in decimal and in hex
\ (BASE changed and put back), the digits copied into a buffer and summed,
\ never printed.
CREATE OUT 64 ALLOT
: DIGITS ( n -- addr u ) DUP ABS 0 <# #S ROT SIGN #> ;
: HEXES ( u -- addr u ) BASE @ >R HEX  0 <# # # [CHAR] : HOLD #S #>  R> BASE ! ;
: SUM ( addr u -- n ) 0 ROT ROT OVER + SWAP ?DO I C@ + LOOP ;
: MAIN ( -- ) 0  200000 0 DO
        I 1000 - DIGITS OUT SWAP DUP >R MOVE  OUT R> SUM +
        I 7919 * HEXES SUM +
    LOOP . CR ;
