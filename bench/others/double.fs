\ Double-cell arithmetic: squares summed with M* and D+ into a 2VARIABLE,
\ scaled with M*/, divided with UM/MOD and SM/REM, compared with D< and
\ D=, and pairs moved with 2DUP 2SWAP 2OVER 2ROT.
2VARIABLE TOTAL
2VARIABLE BEST
: SQUARES ( n -- ) 0. TOTAL 2!  0 ?DO  I I M*  TOTAL 2@ D+ TOTAL 2!  LOOP ;
: SCALED ( d -- d' ) 2DUP D+  3 7 M*/ ;
: DIVIDED ( d -- n ) 2DUP 1000 UM/MOD NIP >R  -999 SM/REM NIP R> + ;
: KEEP ( d -- ) 2DUP BEST 2@ D< IF 2DROP EXIT THEN BEST 2! ;
: SHUFFLE ( d1 d2 d3 -- d ) 2ROT 2SWAP 2OVER D+ D+ D+ ;
: MAIN ( -- )
    0. BEST 2!  0
    6000 0 DO
        1000 I 7 AND + SQUARES  TOTAL 2@ SCALED  2DUP KEEP
        1. 2SWAP 5. SHUFFLE  2DUP 7. D- BEST 2@ D= 1 AND >R  DIVIDED + R> +
    LOOP . BEST 2@ D. CR ;
