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
