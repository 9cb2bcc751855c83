Loading the /f: files named on the command line: their order and their
"Loading " lines, what stops the chain, files whose last line leaves a
word, comment or error open, parse errors, and LOAD-FILE.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== several /f: files load in order, each announced when it is opened
--- file a.fs
1 . FILEARG @ . KEYFD @ 0<> .
--- file b.fs
2 . FILEARG @ .
--- file c.fs
: TEST-MODE ; 3 .
--- args
/f:a.fs
/f:b.fs
/f:c.fs
--- stdin
FILEARG @ . KEYFD @ . DEPTH .
--- stdout noeol
Loading a.fs
1 2 -1 Loading b.fs
2 3 Loading c.fs
3 4 0 0 

=== a file is read after the rest of the line that opened it, then the next one
--- file a.fs
: TEST-MODE ; ." a"
--- file b.fs
." b"
--- args
/f:a.fs
/f:b.fs
--- stdin
S" b.fs" LOAD-FILE . ." typed" CR
." next line"
--- stdout noeol
Loading a.fs
aLoading b.fs
b0 typed
bnext line

=== a file argument that cannot be opened stops the chain, with the reason on standard error
--- file a.fs
: TEST-MODE ; 1 .
--- file b.fs
2 .
--- args
/f:a.fs
/f:missing.fs
/f:b.fs
--- stdin
FILEARG @ . KEYFD @ . DEPTH .
--- stdout noeol
Loading a.fs
1 Loading missing.fs
3 0 0 
--- stderr
tarnwick: cannot open missing.fs: No such file or directory

=== a first file that cannot be opened: no other file, and the banner
--- args
/f:missing.fs
/f:quiet.fs
--- fixture quiet.fs
--- stdin
S" TEST-MODE" (FIND) . FILEARG @ .
--- stdout noeol
Loading missing.fs
{{BANNER}}0 2 
--- stderr
tarnwick: cannot open missing.fs: No such file or directory

=== an empty path after the prefix is announced and fails to open
--- fixture quiet.fs
--- args
/f:quiet.fs
/f:
/f:quiet.fs
--- stdin
FILEARG @ .
--- stdout noeol
Loading quiet.fs
Loading 
3 
--- stderr
tarnwick: cannot open : No such file or directory

=== an argument with an upper-case F stops the scan and leaves the stack empty
--- fixture quiet.fs
--- file b.fs
2 .
--- args
/f:quiet.fs
/F:b.fs
/f:b.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
Loading quiet.fs
2 0 

=== an argument with no colon stops the scan and leaves the stack empty
--- fixture quiet.fs
--- file b.fs
2 .
--- args
/f:quiet.fs
/fb.fs
/f:b.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
Loading quiet.fs
2 0 

=== an argument with only two characters stops the scan and leaves the stack empty
--- fixture quiet.fs
--- file b.fs
2 .
--- args
/f:quiet.fs
/f
/f:b.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
Loading quiet.fs
2 0 

=== an argument with no prefix at all stops the scan and leaves the stack empty
--- fixture quiet.fs
--- file b.fs
2 .
--- args
/f:quiet.fs
b.fs
/f:b.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
Loading quiet.fs
2 0 

=== an argument with an empty argument stops the scan and leaves the stack empty
--- fixture quiet.fs
--- file b.fs
2 .
--- args
/f:quiet.fs

/f:b.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
Loading quiet.fs
2 0 

=== a first argument without the prefix: nothing is loaded and the banner follows
--- fixture quiet.fs
--- args
hello
/f:quiet.fs
--- stdin
FILEARG @ . DEPTH .
--- stdout noeol
{{BANNER}}1 0 

=== the second file is opened only after the first has run, and a path may hold a space
# The first file makes the second one, whose name has a space in it.
--- file a.fs
: TEST-MODE ;
S" my file.fs" R/W CREATE-FILE DROP CONSTANT FD
: W ( addr len -- ) SWAP FD SYS_WRITE SYSCALL3 DROP ;
S" 2 . 3 ." W FD CLOSE-FILE DROP 1 .
--- args
/f:a.fs
/f:my file.fs
--- stdout noeol
Loading a.fs
1 Loading my file.fs
2 3 

=== files in a subdirectory and an empty file load like any other
--- file sub/dir/x.fs
: TEST-MODE ; 1 .
--- file empty.fs
--- file y.fs
2 .
--- args
/f:sub/dir/x.fs
/f:empty.fs
/f:y.fs
--- stdout noeol
Loading sub/dir/x.fs
1 Loading empty.fs
Loading y.fs
2 

=== a word at the very end of a file with no newline is still read whole
--- file a.fs noeol
: TEST-MODE ; : FIVE 5 ; 1 . 2 .
--- file b.fs noeol
FIVE . 77
--- file c.fs noeol
: SIX 6 ;
--- args
/f:a.fs
/f:b.fs
/f:c.fs
--- stdin
. SIX .
--- stdout noeol
Loading a.fs
1 2 Loading b.fs
5 Loading c.fs
77 6 

=== lines that end in a carriage return and a newline load the same
--- file crlf.fs esc
: TEST-MODE ;\r\n1 . 2 .\r\n: T 3 ; T .\r\n
--- args
/f:crlf.fs
--- stdout noeol
Loading crlf.fs
1 2 3 

=== a ( comment left open at the end of a file runs on into the console
# The comment takes the LOAD-ARG feed and both last prelude lines, so no
# further file is loaded, no banner is printed and WELCOME stays visible.
--- file a.fs noeol
1 . ( open comment
--- file b.fs
2 .
--- args
/f:a.fs
/f:b.fs
--- stdin
still inside ( nested ) the comment ) 5 .
S" WELCOME" (FIND) 0<> . FILEARG @ .
--- stdout noeol
Loading a.fs
1 5 -1 2 

=== a string left open at the end of a file takes the LOAD-ARG feed and the last prelude lines
--- file s.fs noeol
1 . ." abc
--- file b.fs
2 .
--- args
/f:s.fs
/f:b.fs
--- stdin
more" 5 .
--- stdout whole esc noeol
Loading s.fs
1 abc LOAD-ARG \x00WELCOME\x00
HIDE WELCOME\x00
more5 END OF FILE
Enter to continue...

=== a definition left open at the end of a file compiles the LOAD-ARG feed and the last prelude lines
--- file u.fs
: X 5
--- file b.fs
2 .
--- args
/f:u.fs
/f:b.fs
--- stdin
; SEE X
--- stdout
Loading u.fs
: X 5 LOAD-ARG WELCOME HIDE WELCOME ;

=== a backslash comment on the last line without a newline ends at the WELCOME line
# The comment runs through the LOAD-ARG feed and the prelude line that
# runs WELCOME; HIDE WELCOME still runs.
--- file a.fs noeol
1 .
\ the last line 2 .
--- file b.fs
3 .
--- args
/f:a.fs
/f:b.fs
--- stdin
5 . S" WELCOME" (FIND) . FILEARG @ .
--- stdout noeol
Loading a.fs
1 5 0 2 

=== a file that opens but cannot be read ends at once and the chain goes on
# A directory opens read-only; its first read fails, which counts as the
# end of the file.
--- fixture quiet.fs
--- file dir/x.fs
--- file b.fs
2 .
--- args
/f:dir
/f:quiet.fs
/f:b.fs
--- stdin
S" dir" LOAD-FILE . 1 .
3 . KEYFD @ .
--- stdout noeol
Loading dir
Loading quiet.fs
Loading b.fs
2 0 1 3 0 

=== a parse error in a file drops the rest of the chunk; later files still load, no banner
--- file a.fs
1 . FOO 2 .
3 .
--- file b.fs
4 .
--- args
/f:a.fs
/f:b.fs
--- stdin
5 . S" WELCOME" (FIND) 0<> . S" TEST-MODE" (FIND) .
--- stdout noeol
Loading a.fs
1 Loading b.fs
4 5 -1 0 
--- stderr
PARSE ERROR: 1 . FOO 

=== an unknown word at the very end of a file is reported with the LOAD-ARG feed as context
# The word ends at the feed's leading space, so the context is that one
# space; the error drops the rest of the feed, so LOAD-ARG does not run.
--- file a.fs noeol
1 . NOSUCH
--- file b.fs
2 .
--- args
/f:a.fs
/f:b.fs
--- stdin
5 . FILEARG @ .
--- stdout noeol
Loading a.fs
1 5 2 
--- stderr
PARSE ERROR:  

=== a parse error in a second file: the first file's definitions stay, no banner
--- file a.fs
: DOUBLE 2 * ;
--- file b.fs
: BROKEN 1 NOSUCH ;
--- args
/f:a.fs
/f:b.fs
--- stdin
; 21 DOUBLE .
--- stdout noeol
Loading a.fs
Loading b.fs
42 
--- stderr
PARSE ERROR: : BROKEN 1 NOSUCH 

=== after a parse error reading resumes with the file's next chunk, in the middle of a line
# The first chunk is 4096 bytes and ends inside a backslash comment; the
# error drops the rest of that chunk, so the comment's end is read as code.
--- file big.fs
1 . FOO
5 .
\ xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 6 .
7 .
--- file b.fs
8 .
--- args
/f:big.fs
/f:b.fs
--- stdout noeol
Loading big.fs
1 6 7 Loading b.fs
8 
--- stderr esc
PARSE ERROR: 1 . FOO\n

=== a word across the seam of two file chunks is read whole
--- file big.fs
: TEST-MODE ; 1 .
\ yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
1234 .
--- args
/f:big.fs
--- stdout noeol
Loading big.fs
1 1234 

=== a file that loads another: the rest of its chunk runs, then the other file, then the chain
# The first chunk of a.fs ends at byte 4096; what follows is never read.
--- file a.fs
: TEST-MODE ; 1 . S" c.fs" LOAD-FILE . 2 .
3 .
\ zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
4 .
--- file c.fs
5 .
--- file b.fs
6 .
--- args
/f:a.fs
/f:b.fs
--- stdin
7 .
--- stdout noeol
Loading a.fs
1 0 2 3 5 Loading b.fs
6 7 

=== LOAD-FILE typed at the console: the line first, then the file, then LOAD-ARG once more
--- fixture quiet.fs
--- file c.fs
: FROM-C 3 ; 2 .
--- args
/f:quiet.fs
--- stdin
S" c.fs" LOAD-FILE . 1 .
FROM-C . KEYFD @ . FILEARG @ .
S" missing.fs" LOAD-FILE . KEYFD @ . DEPTH .
--- stdout noeol
Loading quiet.fs
0 1 2 3 0 2 -1 0 0 

=== a parse error later on the line that ran LOAD-FILE drops the line but not the file
--- fixture quiet.fs
--- file c.fs
2 .
--- args
/f:quiet.fs
--- stdin
S" c.fs" LOAD-FILE DROP 1 . NOSUCH 9 .
3 .
--- stdout noeol
Loading quiet.fs
1 2 3 
--- stderr
PARSE ERROR: S" c.fs" LOAD-FILE DROP 1 . NOSUCH 

=== after the chain has stopped at a missing file, the end of a later file resumes it
--- fixture quiet.fs
--- file b.fs
2 .
--- file c.fs
1 .
--- args
/f:quiet.fs
/f:missing.fs
/f:b.fs
--- stdin
FILEARG @ . S" c.fs" LOAD-FILE DROP
FILEARG @ .
--- stdout noeol
Loading quiet.fs
Loading missing.fs
3 1 Loading b.fs
2 4 
--- stderr
tarnwick: cannot open missing.fs: No such file or directory

=== an uncaught THROW in a file goes on with the file, the next file and the banner
--- file t.fs
1 . 42 THROW 2 .
3 .
--- file b.fs
4 .
--- args
/f:t.fs
/f:b.fs
--- stdin
5 .
--- stdout noeol
Loading t.fs
1 UNCAUGHT THROW 42 
2 3 Loading b.fs
4 {{BANNER}}5 

=== ABEND in a file drops the rest of its chunk and the banner, not the next file
--- file a.fs
1 . ABEND 2 .
3 .
--- file b.fs
4 .
--- args
/f:a.fs
/f:b.fs
--- stdin
5 .
--- stdout noeol
Loading a.fs
1 Loading b.fs
4 5 

=== =/f: accepts a string of at least 3 characters starting with /f:
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ S" /f:" =/f: S" /f:x.fs" =/f: S" /f::" =/f: -> -1 -1 -1 }T
T{ S" /F:x" =/f: S" /fx" =/f: S" /f" =/f: S" " =/f: -> 0 0 0 0 }T
T{ S" f:/x" =/f: S" //f:" =/f: S" \f:x" =/f: S" /f;x" =/f: -> 0 0 0 0 }T
\ Only the first three characters of the given length count.
T{ S" /f:" DROP 2 =/f: S" /f:" DROP 0 =/f: -> 0 0 }T
T{ 7 S" /f:" =/f: -> 7 -1 }T
T-SUMMARY
--- stdout
Loading tester.fs
5 tests, 0 failed

=== LOAD-ARG with no more arguments does nothing; LOAD-ALL starts again at argument 1
--- file a.fs
: TEST-MODE ; 1 .
--- args
/f:a.fs
--- stdin
7 LOAD-ARG .S FILEARG @ .
LOAD-ALL 2 .
3 . FILEARG @ .
-1 FILEARG ! LOAD-ARG FILEARG @ . DEPTH .
--- stdout noeol
Loading a.fs
1 ( 7 ) 2 Loading a.fs
2 1 3 2 -1 1 

=== only the loading of /f: arguments reports an open that fails
--- file a.fs
: TEST-MODE ;
S" gone.fs" LOAD-FILE . S" gone.fs" R/O OPEN-FILE . DROP
: MY-LOAD ( -- ) S" gone.fs" LOAD-FILE . ; MY-LOAD
--- args
/f:a.fs
--- stdout noeol
Loading a.fs
-1 1 -1 

=== the reason is given also after a loaded file redefines LOAD-ARG and LOAD-FILE
--- file a.fs
: TEST-MODE ; : LOAD-FILE ( addr len -- 0 | -1 ) LOAD-FILE ; : LOAD-ARG ( -- ) LOAD-ARG ;
--- args
/f:a.fs
/f:missing.fs
--- stdout noeol
Loading a.fs
Loading missing.fs

--- stderr
tarnwick: cannot open missing.fs: No such file or directory
