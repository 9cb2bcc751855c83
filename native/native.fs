\ Native mode: from the end of these lines on, every colon definition
\ finished by ; is translated to i386 code. A definition the
\ translator cannot prove safe stays threaded; .THREADED lists those.

\ SEE and INLINE are the prelude's, run on the name these read first:
\ (WORD-AGAIN) has the prelude word's WORD give that name again, so that
\ no compiled prelude body is searched or changed.

\ The prelude's SEE of the name just read (len characters), with LATEST
\ at its header and HERE at end while it runs: its listing stops at the
\ next newer header or HERE, and a native word's threaded form ends where
\ its code begins. A THROW before its WORD (a Ctrl-C) leaves no name to
\ be given again.
: (SEE-UP-TO) ( len header end -- )
    LATEST @ >R DP @ >R  DP ! LATEST ! (WORD-AGAIN)
    ['] SEE CATCH  R> DP ! R> LATEST !  0 (WORD-AGAIN) THROW ;

\ The prelude's SEE; a native word's listing, after a line saying so,
\ ends where its code begins.
: SEE ( "name" -- )
    WORD DUP >R (FIND) DUP IF DUP >CFA (NATIVE-END) ELSE 0 THEN
    ?DUP IF ." \ native code" CR R> ROT (SEE-UP-TO) EXIT THEN
    DROP R> (WORD-AGAIN) [ ' SEE , ] ;

\ The prelude's INLINE, which refuses colon definitions by their
\ codeword: a native word's is its code, so it is refused here.
: INLINE ( "name" -- ) IMMEDIATE
    WORD DUP >R (FIND) DUP IF >CFA (NATIVE-END) THEN
    IF R> DROP ." Cannot INLINE FORTH words" CR ABORT THEN
    R> (WORD-AGAIN) [ ' INLINE , ] ;

\ .THREADED ( -- ) the definitions finished since start-up that stayed
\ threaded, newest first, each with the reason
: .THREADED
    LATEST @ BEGIN ?DUP WHILE
        DUP (THREADED?) ?DUP IF 2 PICK ID. [CHAR] : EMIT SPACE TELL CR ELSE DROP THEN @
    REPEAT ;

\ : ends with (OPENED), which notes the new definition and then exits,
\ and ; with (FINISHED), which translates the definition noted, if it is
\ LATEST, and then exits: their bodies' writers choose those in native
\ mode (machine/body_writers.cpp). Nothing is translated before
\ (NATIVE-ON). A ; that ends no definition of theirs translates nothing.
\ :NONAME ( -- xt ) the prelude's, and the new definition is noted
: :NONAME :NONAME (OPENED) ;

HIDE (SEE-UP-TO)
(NATIVE-ON)
