\ Native mode: from the end of these lines on, every colon definition
\ finished by ; is translated to i386 code. A definition the
\ translator cannot prove safe stays threaded; .THREADED lists those.

\ SEE-END ( h end k -- h end' ) SEE's end of the body of h: a native
\ word's listing stops where its code begins, after a line saying so.
: SEE-END DROP OVER >CFA (NATIVE-END) ?DUP IF NIP ." \ native code" CR THEN ;

\ CODEWORD@ ( cfa -- x ) the codeword, DOCOL for a native word: INLINE
\ refuses native words as it refuses every colon definition.
: CODEWORD@ DUP (NATIVE-END) IF DROP DOCOL ELSE @ THEN ;

\ CELLS-AT ( x3 x2 x1 a -- a' ) the first cell from a on that holds x1,
\ followed by x2 and x3
: CELLS-AT
    BEGIN DUP @ 2 PICK = OVER 4+ @ 4 PICK = AND OVER 8 + @ 5 PICK = AND NOT WHILE 4+ REPEAT
    NIP NIP NIP ;

\ Point SEE's DROP that ends its search for the next newer header (right
\ before it prints ':') at SEE-END, and INLINE's fetch of the codeword at
\ CODEWORD@, searching each body from its first cell, after the code
\ field. These two are the mode's last stores into compiled prelude code:
\ the prelude reaches neither place through a word a mode could point
\ elsewhere (docs/native.md, "Start-up").
' SEE-END   ' ':' ' SWAP ' DROP  ' SEE 4+ CELLS-AT !
' CODEWORD@ ' DOCOL ' @ ' DUP  ' INLINE 4+ CELLS-AT 4+ !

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

HIDE CELLS-AT HIDE CODEWORD@ HIDE SEE-END
(NATIVE-ON)
