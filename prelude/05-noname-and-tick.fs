\ Tarnwick prelude, section 5: nameless definitions and execution tokens.

\ A header with an empty name; ; hides it again once the body is done.
: :NONAME ( -- xt ) 0 0 HEADER, HERE DOCOL , ] ;
: ' ( "name" -- xt )
    WORD 2DUP (FIND) ?DUP 0= IF TELL SPACE [CHAR] ? EMIT CR ABEND QUIT THEN NIP NIP
    >CFA ;
