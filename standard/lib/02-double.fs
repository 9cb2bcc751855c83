\ Tarnwick standard library, part 2: the DOUBLE and DOUBLE EXT words.
\ D+ D- DNEGATE M* UM* live in machine code (standard/words.S).

: 2LITERAL ( x1 x2 -- ) SWAP POSTPONE LITERAL POSTPONE LITERAL ; IMMEDIATE
: D0= ( d -- flag ) OR 0= ;
: D0< ( d -- flag ) NIP 0< ;
: D= ( d1 d2 -- flag ) D- D0= ;
: D< ( d1 d2 -- flag ) ROT 2DUP = IF 2DROP U< ELSE > NIP NIP THEN ;
: DU< ( ud1 ud2 -- flag ) ROT 2DUP = IF 2DROP U< ELSE U> NIP NIP THEN ;
: D2* ( d -- d*2 ) 2DUP D+ ;
: D2/ ( d -- d/2 ) DUP 1 AND >R 2/ SWAP 1 RSHIFT R> 31 LSHIFT OR SWAP ;
: DMAX ( d1 d2 -- d ) 2OVER 2OVER D< IF 2SWAP THEN 2DROP ;
: DMIN ( d1 d2 -- d ) 2OVER 2OVER D< 0= IF 2SWAP THEN 2DROP ;
: D>S ( d -- n ) DROP ;
\ M*/ works through a triple-cell product: t0 t1 t2, t0 lowest.
: (UT*) ( ud u -- t0 t1 t2 ) TUCK UM* 2>R UM* 0 2R> D+ ;
: (UT/) ( t0 t1 t2 u -- ud ) DUP >R UM/MOD R> SWAP >R UM/MOD NIP R> ;
: M*/ ( d1 n1 +n2 -- d2 )
    >R 2DUP XOR 0< >R ABS >R DABS R> (UT*) R> R> SWAP >R (UT/) R> IF DNEGATE THEN ;
