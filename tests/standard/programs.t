Standard programs as people write them, each run as gforth runs it: the
words that look at STATE when postponed, locals, files and includes,
strings, the numbers and the control structures of tutorial code. Run
with --standard (CTest sets CASE_SWITCHES).

--- status
0

=== POSTPONE of S" ." C" S\" TO IS compiles them, also between [ and ]
--- file pp.fs
: my-s" postpone s" ; immediate
: my." postpone ." ; immediate
: my-to postpone to ; immediate
: my-is postpone is ; immediate
: my-c" postpone c" ; immediate
: my-s\" postpone s\" ; immediate
5 value v  defer d
: a my-s" abc" type my." def" 7 my-to v ['] cr my-is d my-c" xy" count type my-s\" \tq" type ;
a v . d
: b [ my-s" inside" ] type [ my." later" ] ;
." first " b cr
: c [ 9 ] literal [ my-to v ] ; c v . cr
\ an immediate word of the program's own still sees the STATE it runs in
: state-now state @ ; immediate
: state-then postpone state-now ;
state-then .
--- args
/f:pp.fs
--- stdout esc noeol
abcdefxy\tq7 \nfirst insidelater\n9 \n0 
