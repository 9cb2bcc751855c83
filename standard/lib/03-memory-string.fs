\ Tarnwick standard library, part 4: the MEMORY and STRING words.
\ ALLOCATE and friends use the host's heap; an ior is 0 for success.

: ALLOCATE ( u -- addr ior ) DUP 0= - SYS_MALLOC SYSCALL1 DUP 0= IF -59 ELSE 0 THEN ;
: FREE ( addr -- ior ) SYS_FREE SYSCALL1 DROP 0 ;
: RESIZE ( addr u -- addr' ior )
    OVER >R DUP 0= - SWAP SYS_REALLOC SYSCALL2 ?DUP IF RDROP 0 ELSE R> -61 THEN ;

: /STRING ( addr u n -- addr+n u-n ) ROT OVER + -ROT - ;
: -TRAILING ( addr u -- addr u' ) BEGIN DUP WHILE 2DUP + 1- C@ BL = WHILE 1- REPEAT THEN ;
: COMPARE ( addr1 u1 addr2 u2 -- n )
    ROT 2DUP 2>R MIN 0 ?DO
        OVER I + C@ OVER I + C@ - ?DUP IF
            NIP NIP 0< 2* 1+ UNLOOP 2R> 2DROP EXIT
        THEN
    LOOP 2DROP 2R> SWAP - DUP IF 0< 2* 1+ THEN ;
: SEARCH ( addr1 u1 addr2 u2 -- addr3 u3 flag )
    2>R 2DUP BEGIN DUP R@ < 0= WHILE
        OVER R@ 2R@ COMPARE 0= IF 2SWAP 2DROP 2R> 2DROP TRUE EXIT THEN
        1 /STRING
    REPEAT 2DROP 2R> 2DROP FALSE ;

