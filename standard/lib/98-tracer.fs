\ Tarnwick standard library, part 98: gforth's tracer ~~ and the warning
\ of a redefinition.

\ A number in BASE, on standard error.
: (E-NUMBER) ( n -- ) DUP >R ABS 0 <# #S R> SIGN #> (ETYPE) ;
\ FILE:LINE:<depth> x1 ... xn on standard error, as gforth's ~~ prints
\ it, the stack left as it is.
: (~~) ( i*x addr u line -- i*x )
    >R >R >R  10 DSP@ 4+ (HOST-FILE-OP) SYSCALL2 DROP   \ on a terminal, a line of its own
    R> R> (ETYPE) S" :" (ETYPE) R> (E.) S" :<" (ETYPE) DEPTH (E.) S" > " (ETYPE)
    DEPTH 0 ?DO DEPTH I - 1- PICK (E-NUMBER) S"  " (ETYPE) LOOP (ECR) ;
\ In a definition, the file's name and the line where ~~ stands are
\ compiled as a string and a number before a call of (~~) (SEE shows
\ them so), which native code makes as threaded code would.
: ~~ ( -- )
    (SRC-NAME) @ (SRC-NAME-LENGTH) @ (SRC-LINE) @
    STATE @ IF >R (SLITERAL,) R> (LIT,) POSTPONE (~~) ELSE (~~) THEN ; IMMEDIATE

\ "redefined NAME" (gforth's words) when a new definition's name is
\ already a word of the current word list; with warnings off, no lookup.
\ Tarnwick's own words that give way (BUF, OP, NEXT ...) are not the
\ program's to know: a program's word of such a name is no redefinition.
: (REDEFINITION?) ( addr u -- )
    WARNINGS @ 0= IF 2DROP EXIT THEN
    2DUP GET-CURRENT (FIND-IN) ?DUP IF (HOST-GIVES-WAY?) SYSCALL1 0= ELSE FALSE THEN IF
        (SRC-LINE) @ (WARN) IF S" redefined " (ETYPE) (ETYPE) (ECR) EXIT THEN
    THEN 2DROP ;
' (REDEFINITION?) (ON-HEADER) !
