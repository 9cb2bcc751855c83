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
