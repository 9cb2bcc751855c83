\ Tarnwick prelude, section 6: exceptions and standard extras.
\
\ A catch frame on the return stack is the saved data-stack pointer with
\ the marker address above it. The marker is the first body cell of
\ EXCEPTION-MARKER, so a normal return from the caught word runs into
\ that body: drop the saved pointer, push 0, return to CATCH's caller.

: EXCEPTION-MARKER ( -- 0 ) RDROP 0 ;

: CATCH ( i*x xt -- j*x 0 | i*x n )
    DSP@ 4+ >R  ['] EXCEPTION-MARKER 4+ >R  EXECUTE ;

\ THROW unwinds the return stack to the newest frame, rebuilds the data
\ stack below n from the saved pointer, and returns after that CATCH.
\ n rides on the return stack while the data-stack pointer is moved, so
\ no store can land on a working value, however deep the stack is.
: THROW ( n -- )
    ?DUP IF
        RSP@
        BEGIN DUP R0 @ 4- - 0< WHILE
            DUP @ ['] EXCEPTION-MARKER 4+ = IF
                4+ RSP! R> SWAP >R 4- DSP! DROP R> EXIT
            THEN
            4+
        REPEAT
        DROP
        DUP -1 = IF ." ABORTED" CR ELSE ." UNCAUGHT THROW " DUP . CR THEN
        DROP QUIT
    THEN ;

: ABORT ( -- ) -1 THROW ;

: 2OVER ( x1 x2 x3 x4 -- x1 x2 x3 x4 x1 x2 ) 3 PICK 3 PICK ;
: CELL+ ( addr -- addr+4 ) 1 CELLS + ;
: CHARS ( n -- n ) ;
: CHAR+ ( addr -- addr+1 ) 1 CHARS + ;
: 2! ( x1 x2 addr -- ) SWAP OVER ! CELL+ ! ;
: 2@ ( addr -- x1 x2 ) DUP CELL+ @ SWAP @ ;
: MOVE ( addr1 addr2 u -- ) ROT SYS_MEMMOVE SYSCALL3 DROP ;
\ 2>R and 2R> compile their cells into the definition being compiled.
: 2>R ( x1 x2 -- ) ( R: -- x1 x2 ) ['] SWAP , ['] >R , ['] >R , ;
IMMEDIATE
: 2R> ( -- x1 x2 ) ( R: x1 x2 -- ) ['] R> , ['] R> , ['] SWAP , ;
IMMEDIATE
\ The two cells below 2R@'s own return address.
: 2R@ ( -- x1 x2 ) ( R: x1 x2 -- x1 x2 ) RSP@ 4+ DUP 4+ @ SWAP @ ;
: ABS ( n -- u ) DUP 0< IF NEGATE THEN ;
