\ Tarnwick prelude, section 9: strings for the host, arguments, the
\ environment, free space and files.
\
\ Temporary strings are built at HERE without moving HERE: they last
\ until the next thing is written there.

\ Z" makes a NUL-terminated string: compiled, LITSTRING with the zero
\ byte counted in the length and a DROP of that length; interpreting,
\ a temporary string.
: Z" ( -- addr ) IMMEDIATE
    STATE @ IF
        ['] LITSTRING , HERE 0 ,
        BEGIN KEY DUP '"' <> WHILE C, REPEAT DROP
        0 C,
        DUP HERE SWAP - 4- SWAP ! ALIGN
        ['] DROP ,
    ELSE
        HERE
        BEGIN KEY DUP '"' <> WHILE OVER C! 1+ REPEAT DROP
        0 SWAP C! HERE
    THEN ;

: STRLEN ( addr -- len ) DUP BEGIN DUP C@ WHILE 1+ REPEAT SWAP - ;
: CSTRING ( addr len -- caddr ) SWAP OVER HERE SWAP CMOVE HERE + 0 SWAP C! HERE ;

: ARGC ( -- n ) S0 @ @ ;
\ An argument number outside 0 to ARGC-1 gives an empty string.
: ARGV ( n -- addr len )
    DUP 0 ARGC WITHIN IF S0 @ 4+ @ SWAP CELLS + @ DUP STRLEN ELSE DROP HERE 0 THEN ;
\ A name that is not set gives an empty string.
: GETENV ( naddr nlen -- eaddr elen )
    CSTRING SYS_GETENV SYSCALL1 ?DUP IF DUP STRLEN ELSE HERE 0 THEN ;
\ Entry n of the environment as NAME=value; past the last entry, or for a
\ negative n, an empty string.
: ENVIRON ( n -- addr len )
    DUP 0< IF DROP HERE 0 EXIT THEN
    _ENVIRON @ @ SWAP
    BEGIN DUP 0> WHILE
        OVER @ 0= IF 2DROP HERE 0 EXIT THEN
        1- SWAP 4+ SWAP
    REPEAT DROP
    @ ?DUP IF DUP STRLEN ELSE HERE 0 THEN ;

: GET-BRK ( -- addr ) 0 SYS_BRK SYSCALL1 ;
: UNUSED ( -- n ) GET-BRK HERE - 4 / ;

: R/O ( -- fam ) O_RDONLY ;
: R/W ( -- fam ) O_RDWR ;
\ The file words turn the service's -1 into ( -1 1 ) and success into
\ ( result 0 ).
: CREATE-FILE ( addr u fam -- fd ior )
    O_CREAT OR O_TRUNC OR ROT CSTRING S_IRDWR ROT SYS_OPEN SYSCALL3 DUP 0< NEGATE ;
: CLOSE-FILE ( fd -- ior ) SYS_CLOSE SYSCALL1 NEGATE ;
: READ-FILE ( addr u fd -- u2 ior ) -ROT SWAP SYS_READ SYSCALL3 DUP 0< NEGATE ;
: OP ( -- handle ) SYS_OPEN ;
: OPEN-FILE ( addr u fam -- fd ior ) ROT CSTRING OP SYSCALL2 DUP 0< NEGATE ;
: PERROR ( n addr u -- ) TELL ':' EMIT SPACE ." ERRNO=" . CR ;
