\ Tarnwick standard library, part 7: machine code for the CORE words
\ programs run most, in threaded code. The prelude's colon definitions of
\ these cost a call or two for a few instructions' work. Each word here
\ takes the code of a built-in of the standard mode (standard/words.S) or
\ the machine, with the same meaning.
\ Native mode keeps the colon definitions: its translator expands them in
\ line, which machine code of their own would prevent.

(MODES) 4 AND 0= [IF]   \ 4 is native mode (machine/modes.h)
: CELLS ( n -- n*4 ) ; ' (CELLS) (CODE-OF)
\ I with the fetch, store, + or CELLS after it, a comparison or AND with
\ the 0BRANCH of its IF, WHILE or UNTIL, CELLS with TABLE + @ after it,
\ in one NEXT (standard/words.S)
: I ( -- x ) ; ' (I) (CODE-OF)  (COMPILE-ONLY) I
: > ( n1 n2 -- flag ) ; ' (>) (CODE-OF)
: < ( n1 n2 -- flag ) ; ' (<) (CODE-OF)
: = ( x1 x2 -- flag ) ; ' (=) (CODE-OF)
: <> ( x1 x2 -- flag ) ; ' (<>) (CODE-OF)
: 0= ( x -- flag ) ; ' (0=) (CODE-OF)
: 0< ( n -- flag ) ; ' (0<) (CODE-OF)
: AND ( x1 x2 -- x3 ) ; ' (AND) (CODE-OF)
: CELL+ ( addr -- addr+4 ) ; ' 4+ (CODE-OF)
: CHARS ( n -- n ) ; ' (CHARS) (CODE-OF)
: CHAR+ ( addr -- addr+1 ) ; ' 1+ (CODE-OF)
: NIP ( x1 x2 -- x2 ) ; ' (NIP) (CODE-OF)
: TUCK ( x1 x2 -- x2 x1 x2 ) ; ' (TUCK) (CODE-OF)
: 2@ ( addr -- x1 x2 ) ; ' (2@) (CODE-OF)
: 2! ( x1 x2 addr -- ) ; ' (2!) (CODE-OF)
: 2OVER ( x1 x2 x3 x4 -- x1 x2 x3 x4 x1 x2 ) ; ' (2OVER) (CODE-OF)
: PICK ( xu ... x0 u -- xu ... x0 xu ) ; ' (PICK) (CODE-OF)
: NEGATE ( n -- -n ) ; ' (NEGATE) (CODE-OF)
: ABS ( n -- u ) ; ' (ABS) (CODE-OF)
: MIN ( n1 n2 -- n ) ; ' (MIN) (CODE-OF)
: MAX ( n1 n2 -- n ) ; ' (MAX) (CODE-OF)
: / ( n1 n2 -- quot ) ; ' (/) (CODE-OF)
: MOD ( n1 n2 -- rem ) ; ' (MOD) (CODE-OF)
: WITHIN ( x low high -- flag ) ; ' (WITHIN) (CODE-OF)
: TRUE ( -- true ) ; ' (TRUE) (CODE-OF)
: FALSE ( -- false ) ; ' (FALSE) (CODE-OF)
\ A constant runs machine code that pushes the value from its body, LIT x
\ EXIT as before (SEE, >BODY, TO's refusal see no difference), where the
\ colon definition ran three cells.
: CONSTANT ( x "name" -- ) CONSTANT (DOCONST) LATEST @ >CFA ! ;
\ A VALUE too: TO and +TO store into the same cell, after LIT.
: VALUE ( x "name" -- ) VALUE (DOCONST) LATEST @ >CFA ! ;
\ That code reads the value from the body of the word it runs for: INLINE
\ refuses it as it refused the colon definition a constant was.
: INLINE ( "name" -- )
    >IN @ (PARSE-DEFINED) >CFA @ (DOCONST) = IF DROP ." Cannot INLINE FORTH words" CR ABORT THEN
    >IN ! POSTPONE INLINE ; IMMEDIATE
[THEN]
