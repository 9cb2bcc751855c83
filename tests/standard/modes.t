The standard mode with the other modes. CTest runs these with --standard
before the arguments.

=== --standard --script runs a standard program as a script, its arguments after it
--- file prog.fs
#! /usr/bin/env -S tarnwick --standard --script
: greet ( -- ) ." hello " 1 argv type cr ;
greet argc .
--- args
--script
prog.fs
world
--- stdout noeol
hello world
2 
--- status
0

=== an error in a script is FILE:LINE on standard error and status 1; stdin is the script's
--- file prog.fs
key emit key emit cr
1 2 +
nonsense
." never"
--- args
--script
prog.fs
--- stdin
ab
--- stdout
ab
--- stderr
prog.fs:3: Undefined word: nonsense
--- status
1

=== --standard --native translates standard definitions; one with locals stays threaded
--- args
--native
--- stdin
: sq ( n -- n*n ) dup * ;
: diff {: a b :} a b - ;
5 sq . 7 2 diff .
see sq
see diff
--- stdout
 ok
 ok
25 5  ok
\ native code
: sq DUP * ;
 ok
: diff (LOCALS) ( 2 ) (L@) ( 0 ) (L@) ( 1 ) - ;
 ok
--- status
0

=== a script that is a directory is named with the reason before anything runs
--- args
--script
.
--- stderr
tarnwick: cannot read .: Is a directory
--- status
1

=== --standard --native translates +LOOP to the standard step: the index passes between MAX-N and MIN-N and goes on
--- args
--native
--- stdin
: up ( -- ) 0 0 do i . 2147483647 +loop ;
: down ( step -- ) 5 0 do i . dup +loop drop ;
up  -2147483648 down
see up
see down
--- stdout
 ok
 ok
0 2147483647 -2 0 -2147483648  ok
\ native code
: up 0 0 (DO) I . 2147483647 (+LOOP-STD) ( -20 ) ;
 ok
\ native code
: down 5 0 (DO) I . DUP (+LOOP-STD) ( -16 ) DROP ;
 ok
--- status
0
