\ Tarnwick standard library: the obsolescent words of CORE EXT, for old
\ programs. The terminal input buffer is the current input buffer: at
\ the console, the line being interpreted.

VARIABLE SPAN  0 SPAN !
: TIB ( -- c-addr ) (SOURCE-BLOCK) @ ;
\ The length cell of the current input source.
: #TIB ( -- a-addr ) (SRC-LENGTH) ;
: EXPECT ( c-addr +n -- ) ACCEPT SPAN ! ;
\ At the console, the next line; elsewhere a console line read into a
\ buffer of its own becomes the input buffer.
CREATE (QUERY-LINE) (CONSOLE-LINE-ROOM) ALLOT
: QUERY ( -- )
    SOURCE-ID 0= BLK @ 0= AND IF REFILL DROP EXIT THEN
    (QUERY-LINE) DUP (CONSOLE-LINE-ROOM) ACCEPT (SOURCE!) ;
\ The digits from c-addr1 + 1 on; c-addr2 is the first character that is none.
: CONVERT ( ud1 c-addr1 -- ud2 c-addr2 ) CHAR+ $7FFFFFFF >NUMBER DROP ;
