ACCEPT and KEY on standard input that is no terminal, as a program run
with its input piped to it reads them (gforth reads them alike). Run with
--standard (CTest sets CASE_SWITCHES).

=== ACCEPT shows the characters it takes with a blank after them, and a line exactly as long as the buffer leaves no empty line behind
--- file prog.fs
create buf 80 allot
: take ( n -- ) buf swap accept buf swap ." [" type ." ]" cr ;
5 take 5 take 5 take bye
--- args
prog.fs
--- stdin
hello
tab	in
x
--- stdout
hello [hello]
tab	i [tab	i]
x [x]
--- status
0

=== ACCEPT drops the rest of a line longer than its buffer; at the end of input it takes nothing and shows nothing
--- file prog.fs
create buf 80 allot
: take ( n -- ) buf swap accept buf swap ." [" type ." ]" cr ;
3 take 3 take 3 take bye
--- args
prog.fs
--- stdin
abcdefghij
kl
--- stdout
abc [abc]
kl [kl]
[]
--- status
0

=== ACCEPT after KEY takes the rest of the line KEY read from
--- file prog.fs
create buf 80 allot
: upto-dot ( -- n ) 0 begin key [char] . <> while 1+ repeat ;
upto-dot . cr buf 80 accept buf swap type cr buf 80 accept buf swap type cr bye
--- args
prog.fs
--- stdin
abc.def
next
--- stdout
3 
def def
next next
--- status
0
