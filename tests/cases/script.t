Script mode: --script FILE [ARG...] runs FILE as a program. No banner,
no console, no pause; the end of the file, BYE and the exit service end
the run silently; an error is reported as FILE:LINE: message on standard
error with status 1, and nothing after it runs. tests/script/shebang.sh
runs scripts through their #! line from a shell.

=== ARGV 0 is the script, ARGV 1 on its arguments, none of them loaded or taken as switches
--- file prog.fs
ARGC . 0 ARGV TELL SPACE 1 ARGV TELL SPACE 2 ARGV TELL SPACE 3 ARGV TELL CR
FILEARG @ ARGC = .
--- file other.fs
." loaded"
--- args
--script
prog.fs
/f:other.fs
--help
plain
--- stdout noeol
4 prog.fs /f:other.fs --help plain
-1 
--- status
0

=== the end of the script ends the run with 0: no banner, no END OF FILE, no pause
--- file prog.fs
: SQUARE ( n -- n*n ) DUP * ;
7 SQUARE .
--- args
--script
prog.fs
--- stdout noeol
49 
--- status
0

=== a first line that starts with #! is skipped, and still counted as line 1
--- file prog.fs
#!/usr/bin/env -S tarnwick --script
." two" CR
." three" CR NOSUCH ." not run"
." not run either"
--- args
--script
prog.fs
--- stdout
two
three
--- stderr
prog.fs:3: Undefined word: NOSUCH
--- status
1

=== #! is only skipped on the first line
--- file prog.fs
1 .
#!/bin/sh
--- args
--script
prog.fs
--- stdout noeol
1 
--- stderr
prog.fs:2: Undefined word: #!/bin/sh
--- status
1

=== BYE ends the run with 0 and no message; the words after it never run
--- file prog.fs
." done" BYE ." after"
." next line"
--- args
--script
prog.fs
--- stdout noeol
done
--- status
0

=== the exit service ends the run with its code and no message
--- file three.fs
." three" 3 SYS_EXIT SYSCALL1 ." after"
--- args
--script
three.fs
--- stdout noeol
three
--- status
3

=== the exit service's code 10 is a status like any other, without the pause
--- file ten.fs
10 SYS_EXIT SYSCALL1
--- args
--script
ten.fs
--- stdin
x
--- stdout noeol
--- status
10

=== a word that is neither defined nor a number, inside a definition, stops the run
--- file prog.fs
." start" CR
: BROKEN ( -- )
    1 2 UNKNOWN-WORD 3 ;
." not run" CR
--- args
--script
prog.fs
--- stdout
start
--- stderr
prog.fs:3: Undefined word: UNKNOWN-WORD
--- status
1

=== the last word of a script with no newline at its end is reported on its own line
--- file prog.fs
1 .
2 . 12X
--- args
--script
prog.fs
--- stdout noeol
1 2 
--- stderr
prog.fs:2: Undefined word: 12X
--- status
1

=== an uncaught THROW names its code and the standard meaning
--- file prog.fs
: READS-NOWHERE ( -- x ) 0 @ ;
." before" CR
  READS-NOWHERE
." not run" CR
--- args
--script
prog.fs
--- stdout
before
--- stderr
prog.fs:3: uncaught THROW -9: Invalid memory address
--- status
1

=== a code of the program's own has no meaning to name
--- file own.fs
42 THROW
--- args
--script
own.fs
--- stderr
own.fs:1: uncaught THROW 42
--- status
1

=== ABORT is THROW -1
--- file abort.fs

ABORT
--- args
--script
abort.fs
--- stderr
abort.fs:2: uncaught THROW -1: ABORT
--- status
1

=== division by zero is THROW -10
--- file divide.fs
1 0 / .
--- args
--script
divide.fs
--- stderr
divide.fs:1: uncaught THROW -10: Division by zero
--- status
1

=== a word that takes more than the stack holds is THROW -4
--- file under.fs
." x" CR DROP
--- args
--script
under.fs
--- stdout
x
--- stderr
under.fs:1: uncaught THROW -4: Stack underflow
--- status
1

=== a THROW the script catches itself is no error
--- file prog.fs
: FAILS ( -- ) 42 THROW ;
' FAILS CATCH . ." went on" CR
FAILS
--- args
--script
prog.fs
--- stdout
42 went on
--- stderr
prog.fs:3: uncaught THROW 42
--- status
1

=== standard input is the program's: read through descriptor 0 with the file words
--- file prog.fs
BUF 100 0 READ-FILE . DUP . BUF SWAP TELL
BUF 100 0 READ-FILE . .
--- args
--script
prog.fs
--- stdin
first line
second line
--- stdout noeol
0 23 first line
second line
0 0 
--- status
0

=== a script that leaves a comment open at its end ends there, without reading standard input
--- file prog.fs
." a" ( this comment runs to the end
--- args
--script
prog.fs
--- stdin
." stolen" CR
--- stdout noeol
a
--- status
0

=== the script's helpers and the banner word are hidden, as WELCOME is at the console
--- file prog.fs
S" RUN-SCRIPT" (FIND) . S" SCRIPT-ERROR" (FIND) . S" WELCOME" (FIND) . S" HELP" (FIND) 0<> .
--- args
--script
prog.fs
--- stdout noeol
0 0 0 -1 
--- status
0

=== a script that cannot be opened is named with the reason, before anything runs
--- args
--script
nosuch.fs
--- stdin
." never"
--- stderr
tarnwick: cannot open nosuch.fs: No such file or directory
--- status
1

=== a directory is no script
--- args
--script
.
--- stderr
tarnwick: cannot read .: Is a directory
--- status
1

=== a directory the script loads ends the run with the reason, after the rest of its line
--- file dir/x.fs
--- file prog.fs
S" dir" LOAD-FILE . ." rest" CR
." not run"
--- args
--script
prog.fs
--- stdout
0 rest
--- stderr
tarnwick: cannot read dir: Is a directory
--- status
1

=== --script needs its FILE
--- args
--script
--- stderr
tarnwick: --script needs a value (try --help)
--- status
2

=== a name that ' or SEE cannot find ends the script after the usual "name ?"
--- file prog.fs
1 .
' NOSUCH EXECUTE ." not run"
." nor this"
--- args
--script
prog.fs
--- stdout
1 NOSUCH ?
--- stderr
prog.fs:2: Undefined word: NOSUCH
--- status
1

=== ABEND in a script ends it
--- file prog.fs
." a" CR ABEND ." b"
--- args
--script
prog.fs
--- stdout
a
--- stderr
prog.fs:1: ABEND
--- status
1

=== QUIT empties the return stack and the script goes on, its errors still reported
--- file prog.fs
: DEEP ( -- ) 1 >R 2 >R QUIT ." never" ;
DEEP ." after QUIT" CR
0 @
." not run"
--- args
--script
prog.fs
--- stdout
after QUIT
--- stderr
prog.fs:3: uncaught THROW -9: Invalid memory address
--- status
1

=== a THROW that fails itself still ends the script with the report
--- file prog.fs
0 ' THROW 4+ !
1 0 / ." not run"
--- args
--script
prog.fs
--- stderr
prog.fs:2: uncaught THROW -9: Invalid memory address
--- status
1

=== a loaded file is read after the rest of its line, and the script goes on with the next line
--- file prog.fs
." one" CR
S" lib.fs" LOAD-FILE . ." rest of the line" CR
." three" CR
S" nosuch.fs" LOAD-FILE . CR
S" lib.fs" LOAD-FILE . S" other.fs" LOAD-FILE . CR
." last" CR
--- file lib.fs
." in lib" CR
--- file other.fs
." in other" CR
--- args
--script
prog.fs
--- stdout
one
0 rest of the line
in lib
three
-1 
0 0 
in lib
in other
last
--- status
0

=== an error in a loaded file names that file and its line, and nothing more runs
--- file prog.fs
." one" CR
S" lib.fs" LOAD-FILE DROP
." not run" CR
--- file lib.fs
." in lib" CR
: TWICE ( n -- 2n ) DUP + ;

3 TWICE . NOSUCH ." not run"
--- args
--script
prog.fs
--- stdout noeol
one
in lib
6 
--- stderr
lib.fs:4: Undefined word: NOSUCH
--- status
1

=== an uncaught THROW in a file loaded by a loaded file names the innermost file
--- file prog.fs
S" middle.fs" LOAD-FILE DROP
." not run" CR
--- file middle.fs
." middle" CR
S" inner.fs" LOAD-FILE DROP ." same line" CR
." not run" CR
--- file inner.fs
." inner" CR
1 0 /
--- args
--script
prog.fs
--- stdout
middle
same line
inner
--- stderr
inner.fs:2: uncaught THROW -10: Division by zero
--- status
1

=== after nested loads the loading files' lines are counted on
--- file prog.fs
\ first
S" middle.fs" LOAD-FILE DROP
." back in prog" CR

 BAD
--- file middle.fs
S" inner.fs" LOAD-FILE DROP
." back in middle" CR
--- file inner.fs
." inner" CR
--- args
--script
prog.fs
--- stdout
inner
back in middle
back in prog
--- stderr
prog.fs:5: Undefined word: BAD
--- status
1

=== an error in a word a loaded file defined is the script's, at the line that runs the word
--- file prog.fs
S" lib.fs" LOAD-FILE DROP

READS-NOWHERE
--- file lib.fs
: READS-NOWHERE ( -- x ) 0 @ ;
--- args
--script
prog.fs
--- stderr
prog.fs:3: uncaught THROW -9: Invalid memory address
--- status
1

=== the last word of a loaded file with no newline at its end ends there
--- file prog.fs
S" lib.fs" LOAD-FILE DROP
." not run"
--- file lib.fs noeol
1 .
2 . 12X
--- args
--script
prog.fs
--- stdout noeol
1 2 
--- stderr
lib.fs:2: Undefined word: 12X
--- status
1

=== a load on the script's last line, with no newline at its end, still runs
--- file prog.fs noeol
." a" CR S" lib.fs" LOAD-FILE DROP
--- file lib.fs
." lib" CR
--- args
--script
prog.fs
--- stdout
a
lib
--- status
0
