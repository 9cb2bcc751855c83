The standard interpreter's last resort in a script: each way of losing
the interpreter's own return-stack cells, or of a fault inside THROW,
ends the script with its FILE:LINE report and status 1; the console
(standard input here) is never read. Run with --standard (CTest sets
CASE_SWITCHES), and also with --standard --native.

--- args
--script
prog.fs
--- stdin
.( from stdin) cr
--- stdout
before
--- status
1

=== a word that empties the return stack, run by EVALUATE: the script's line
--- file prog.fs
.( before) cr
: drain ( -- ) begin rsp@ r0 @ u< while r> drop repeat ;
: inner ( -- ) s" drain" evaluate ;
inner
.( after) cr
--- stderr
prog.fs:4: Return stack underflow

=== a word that returns into the script's own CATCH frame: status 1, not 0
--- file prog.fs
.( before) cr
: r5 ( -- ) r> drop r> drop r> drop r> drop r> drop ;
r5
.( after) cr
--- stderr
prog.fs:3: Return stack underflow

=== RSP! to nowhere
--- file prog.fs
.( before) cr
0 rsp!
.( after) cr
--- stderr
prog.fs:2: Invalid memory address

=== a fault inside THROW (a forged catch frame), even under CATCH
--- file prog.fs
: forged ( -- ) 0 >r ['] exception-marker 4+ >r 5 throw ;
.( before) cr
' forged catch .
.( after) cr
--- stderr
prog.fs:3: Invalid memory address
