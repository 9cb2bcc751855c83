The standard interpreter's last resort: a program that takes the
interpreter's own return-stack cells (R> past its own, RSP! anywhere), a
fault that empties the return stack with the interpreter's CATCH frames,
and a fault inside THROW itself (a forged catch frame) are reported as
any uncaught exception, and the session goes on in the standard
interpreter: the standard ROT, names in any case, " ok", status 0 at the
end of input. Scripts: rescue_script.t. Run with --standard (CTest sets
CASE_SWITCHES), and also with --standard --native. Ctrl-C inside THROW:
fuzz/interrupt.sh.

=== a word that empties the return stack: the report, and the standard console goes on
--- stdin
: drain ( -- ) begin rsp@ r0 @ u< while r> drop repeat ;
1 2 drain 3 .
depth .
1 2 3 rot . . .
5 Dup 7 SWAP . . .
--- stdout
 ok
0  ok
1 3 2  ok
5 7 5  ok
--- stderr
stdin:2: Return stack underflow
--- status
0

=== THROW, ABORT and a fault with no catch frame left are reported as uncaught (ABORT silently), and the console goes on
--- stdin
: gone-throw ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop r> drop 5 throw ;
: gone-abort ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop r> drop abort ;
: gone-fault ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop r> drop 0 @ ;
1 gone-throw 2 .
3 gone-abort 4 .
5 gone-fault 6 .
depth . 1 2 3 rot . . .
--- stdout
 ok
 ok
 ok
0 1 3 2  ok
--- stderr
stdin:4: Exception 5
stdin:6: Invalid memory address
--- status
0

=== R> past a word's own cells, by various counts: each is reported or harmless, and the console goes on
# Six and more go past the console loop's CATCH frame; four return
# through it, which ends the line normally.
--- stdin
: r4 ( -- ) r> drop r> drop r> drop r> drop ;
: r6 ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop ;
: r7 ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop r> drop ;
: r12 ( -- ) r> drop r> drop r> drop r> drop r> drop r> drop
    r> drop r> drop r> drop r> drop r> drop r> drop ;
r4 1 .
r6 2 .
r7 3 .
r12 4 .
1 2 3 rot . . .
--- stdout
 ok
 ok
 ok
 compiled
 ok
 ok
1 3 2  ok
--- stderr
stdin:7: Return stack underflow
stdin:8: Return stack underflow
stdin:9: Return stack underflow
--- status
0

=== RSP! to nowhere and to the empty return stack: reported, STATE 0 again, the console goes on
--- stdin
0 rsp! 4 .
r0 @ rsp! 5 .
: half ( -- ) 1 [ r0 @ rsp! ]
state @ .
: whole ( -- n ) 6 ; whole .
--- stdout
0  ok
6  ok
--- stderr
stdin:1: Invalid memory address
stdin:2: Return stack underflow
stdin:3: Return stack underflow
--- status
0

=== a fault inside THROW (a forged catch frame) restarts the standard interpreter, even under CATCH
--- stdin
: forged ( -- ) 0 >r ['] exception-marker 4+ >r 5 throw ;
forged 6 .
' forged catch .
7 .
1 2 3 rot . . .
--- stdout
 ok
7  ok
1 3 2  ok
--- stderr
stdin:2: Invalid memory address
stdin:3: Invalid memory address
--- status
0

=== the rescue reports and recovers again and again
--- stdin
: drain ( -- ) begin rsp@ r0 @ u< while r> drop repeat ;
drain
drain
: forged ( -- ) 0 >r ['] exception-marker 4+ >r 5 throw ;
forged
drain
8 .
--- stdout
 ok
 ok
8  ok
--- stderr
stdin:2: Return stack underflow
stdin:3: Return stack underflow
stdin:5: Invalid memory address
stdin:6: Return stack underflow
--- status
0

=== in a file: the report names the file and line, the files after it do not load, the console goes on
--- file drain.fs
.( loading) cr
: drain ( -- ) begin rsp@ r0 @ u< while r> drop repeat ;
1 2 drain
.( never) cr
--- file second.fs
.( second) cr
--- args
/f:drain.fs
/f:second.fs
--- stdin
1 2 3 rot . . .
s" drain.fs" included 8 .
depth .
--- stdout
loading
1 3 2  ok
loading
0  ok
--- stderr
drain.fs:3: Return stack underflow
drain.fs:2: warning: redefined drain
drain.fs:3: Return stack underflow
--- status
0
