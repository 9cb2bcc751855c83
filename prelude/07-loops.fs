\ Tarnwick prelude, section 7: counted loops.
\
\ LEAVE-SP is a stack of the offset cells of pending LEAVEs: its first
\ cell points at the newest entry, or at itself when none is pending;
\ 31 entries follow.

CREATE LEAVE-SP 32 CELLS ALLOT
LEAVE-SP LEAVE-SP !

\ A restart empties the pending LEAVEs, then runs the built-in QUIT.
: QUIT ( -- ) LEAVE-SP LEAVE-SP ! QUIT ;

: LEAVE ( -- ) ( R: limit index -- )
    ['] UNLOOP , ['] BRANCH ,
    LEAVE-SP @ LEAVE-SP - 31 CELLS >= IF ABORT THEN
    4 LEAVE-SP +! HERE LEAVE-SP @ ! 0 , ;
IMMEDIATE

\ Point every pending LEAVE compiled after dest at HERE, past the loop.
: RESOLVE-LEAVES ( dest -- )
    BEGIN
        LEAVE-SP @ LEAVE-SP - 0> IF LEAVE-SP @ @ OVER - 0> ELSE FALSE THEN
    WHILE
        HERE LEAVE-SP @ @ - LEAVE-SP @ @ !
        -4 LEAVE-SP +!
    REPEAT DROP ;

: DO ( -- dest 0 ) ['] (DO) , HERE 0 ;
IMMEDIATE

\ The skip test: equal limit and index are dropped and branch past the
\ loop; the branch offset, right before the DO cell, is filled in by
\ RESOLVE-DO.
: ?DO ( -- dest 1 )
    ['] 2DUP , ['] = , ['] 0BRANCH , 16 , ['] 2DROP , ['] BRANCH , 0 ,
    ['] (DO) , HERE 1 ;
IMMEDIATE

: RESOLVE-DO ( dest flag -- dest )
    OVER HERE - ,
    IF DUP 8 - HERE OVER - SWAP ! THEN ;

: LOOP ( dest flag -- ) ['] (LOOP) , RESOLVE-DO RESOLVE-LEAVES ;
IMMEDIATE
: +LOOP ( dest flag -- ) ['] (+LOOP) , RESOLVE-DO RESOLVE-LEAVES ;
IMMEDIATE
