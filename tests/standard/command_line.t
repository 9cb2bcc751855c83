The arguments after the switches, taken in order as gforth takes them: a
file name is included, -e STRING evaluates STRING, /f:FILE includes FILE;
the first that fails stops the loading, and the console comes next. A
first line that starts with #! is skipped in every file.

--- file a.fs
: sq ( n -- n*n ) dup * ;
--- file b.fs
.( b) cr

=== files, -e strings and /f: files in order; BYE in the last -e ends the run
--- args
a.fs
-e
7 sq . cr
/f:b.fs
--evaluate
bye
--- stdout
49 
b
--- status
0

=== the console comes after the arguments, with what they defined
--- args
a.fs
--- stdin
3 sq .
--- stdout
9  ok
--- status
0

=== a file that cannot be opened is named with the reason, the rest is not loaded, the run ends with 1
--- args
a.fs
missing.fs
b.fs
--- stdin
2 sq .
--- stdout
4  ok
--- stderr
tarnwick: cannot open missing.fs: No such file or directory
--- status
1

=== after a file that cannot be opened, BYE also ends with 1
--- args
missing.fs
-e
bye
--- stdin
1 . bye
--- stdout noeol
1 
--- stderr
tarnwick: cannot open missing.fs: No such file or directory
--- status
1

=== an error in a file names its line and stops the loading; the console goes on with the stack emptied
--- file e.fs
1 2
foo
.( never)
--- args
e.fs
b.fs
--- stdin
.s
--- stdout
<0>  ok
--- stderr
e.fs:2: Undefined word: foo
--- status
0

=== an error in an -e string is reported as command line:N, N the number of its -e
--- args
-e
1 .
-e
foo
b.fs
--- stdout noeol
1 
--- stderr
command line:3: Undefined word: foo
--- status
0

=== an -e without a string is nothing to do
--- args
b.fs
-e
--- stdout
b
--- status
0

=== NEXT-ARG takes the following arguments away from the loading; 0 0 after the last
--- file main.fs
: args ( -- ) begin next-arg dup while type ." ;" repeat 2drop ;
args cr
--- args
main.fs
x
-e
b.fs
--- stdin
argc . next-arg . drop
--- stdout
x;-e;b.fs;
5 0  ok
--- status
0

=== the first line of a file is skipped when it starts with #!, with or without a blank
--- file s1.fs
#!/usr/bin/env -S tarnwick --standard --script
.( s1) cr
--- file s2.fs
#! /usr/local/bin/tarnwick --standard
.( s2) cr
--- file s3.fs
#!/usr/local/bin/tarnwick --standard --script
.( s3) cr
--- args
s1.fs
/f:s2.fs
-e
include s3.fs
--- stdout
s1
s2
s3
--- status
0

=== only the first line: #!x later is a word like any other
--- file s.fs
.( one) cr
#!x
--- args
s.fs
--- stdout
one
--- stderr
s.fs:2: Undefined word: #!x
--- status
0

=== a script's #! line without a blank is skipped too
--- file prog.fs
#!/usr/bin/env -S tarnwick --standard --script
1 argv type cr
--- args
--script
prog.fs
hello
--- stdout
hello
--- status
0
