Start-up switches: the leading -- arguments are taken before the Forth
system starts, and ARGC, ARGV and the /f: scan see only the rest.

=== --version prints the name and version and starts nothing
--- args
--version
--- stdout
Tarnwick {{VERSION}}
--- status
0

=== --help exits at once with status 0, whatever follows
--- args
--help
/f:never.fs
--- stdin
." never read"
--- status
0

=== an unknown switch is refused on one line, before anything starts
--- args
--frobnicate
/f:never.fs
--- stderr
tarnwick: unknown switch --frobnicate (try --help)
--- status
2

=== -- ends the switches and is not an argument; what follows it is
--- file a.fs
: TEST-MODE ; ." a"
--- args
--
/f:a.fs
--version
--- stdin
ARGC . 1 ARGV TELL SPACE 2 ARGV TELL
--- stdout noeol
Loading a.fs
a3 /f:a.fs --versionEND OF FILE
Enter to continue...

=== an argument after the first other argument is the program's, even with --
--- file a.fs
: TEST-MODE ;
--- args
/f:a.fs
--help
--
--- stdin
ARGC . 2 ARGV TELL SPACE 3 ARGV TELL
--- stdout noeol
Loading a.fs
4 --help --END OF FILE
Enter to continue...

=== one argument holding several switches, as a kernel gives a #! line's, is split into them
--- args
--native --version
--- stdout
Tarnwick {{VERSION}}
--- status
0

=== a split argument's last switch takes its value from the next argument
--- file prog.fs
1 ARGV TELL
--- args
--native  --script
prog.fs
a b
--- stdout noeol
a b
--- status
0

=== each word of a split argument is a switch of its own in the refusal
--- args
--native --frobnicate
--- stderr
tarnwick: unknown switch --frobnicate (try --help)
--- status
2

=== a split argument's script runs as its #! line says
--- file prog.fs
#!/usr/local/bin/tarnwick --native --script
1 2 + .
--- args
--native --script
prog.fs
--- stdout noeol
3 
--- status
0
