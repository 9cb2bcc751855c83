Unknown names given to the words that look a name up: ', FORGET, SEE,
TO, +TO, [COMPILE] and INLINE print the name, a blank and "?", drop the
rest of the input (the typed line, or the current chunk of a file) and
restart the interpreter, which keeps the data stack and STATE. HIDE of an
unknown name does nothing at all.

--- defaults quiet.defaults

=== each looking-up word reports an unknown name and drops the rest of the line
--- stdin
' NOPE 1 .
FORGET NOPE 2 .
SEE NOPE 3 .
5 TO NOPE 4 .
5 +TO NOPE 5 .
6 .
--- stdout noeol
NOPE ?
NOPE ?
NOPE ?
NOPE ?
NOPE ?
6 

=== the data stack is kept and the session goes on as it was
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;
: TW ( -- n ) 7 ;
SNAP 11 22 ' NOPE 33
.S SAME TW .
HEX ' NOPE
BASE @ DECIMAL .
--- stdout noeol
NOPE ?
( 11 22 ) -1 -1 -1 7 NOPE ?
16 

=== inside a definition the unknown name leaves the definition open
# [COMPILE], TO and +TO in compile state, and INLINE in a code word: STATE
# stays 1, so the next line goes on compiling, and ; ends the word.
--- stdin
: A [COMPILE] NOPE 1 ;
6 ; A .
: B 5 TO NOPE 1 ;
7 ; B .
: C 5 +TO NOPE 1 ;
8 ; C .
: D INLINE NOPE ;
; 1 2 + .
--- stdout noeol
NOPE ?
6 NOPE ?
7 NOPE ?
8 NOPE ?
3 

=== ' used inside a word reports the name that word reads
--- stdin
: TICK ( "name" -- xt ) ' ;
TICK DUP ' DUP = .
TICK NOPE 1 .
2 .
--- stdout noeol
-1 NOPE ?
2 

=== an unknown name in a loaded file drops the rest of that file's chunk
--- file names.fs
: TEST-MODE ;
1 .
' NOPE
2 .
--- args
/f:names.fs
--- stdin
3 .
--- stdout-head
Loading names.fs
--- stdout noeol
1 NOPE ?
3 

=== HIDE of an unknown name does nothing
--- stdin
: TW ( -- n ) 7 ;
HIDE NOPE 1 2 + . TW .
--- stdout noeol
3 7 
