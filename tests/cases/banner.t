The start-up banner and the help text, byte for byte, and what keeps the
banner away: a loaded file that defines TEST-MODE.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== with no arguments the banner, the help text and OK come first, then the console
--- stdout noeol
{{BANNER}}

=== the free-cell count in the banner is UNUSED as the console starts
# The data area is 262144 bytes and starts with DROP's header; the
# built-in dictionary and the prelude come next, and the cells after HERE
# are free: GET-BRK - HERE is 4 * FREE_CELLS bytes, HERE - the oldest
# header 262144 - 4 * FREE_CELLS (the fact, tests/fixtures/facts).
# Nothing writes at HERE between the banner and the console (HIDE only
# toggles a flag), so UNUSED typed first gives the banner's number again.
--- stdin
UNUSED . GET-BRK HERE - . HERE : OLDEST LATEST @ BEGIN DUP @ WHILE @ REPEAT ; OLDEST - . GET-BRK OLDEST - . OLDEST ID.
--- stdout noeol
{{BANNER}}{{FREE_CELLS}} {{FREE_CELLS*4}} {{262144-FREE_CELLS*4}} 262144 DROP

=== the console starts with an empty stack, one argument and WELCOME hidden
--- stdin
DEPTH . ARGC . S" WELCOME" (FIND) . KEYFD @ . STATE @ . BASE @ .
--- stdout noeol
{{BANNER}}0 1 0 0 0 10 

=== WELCOME cannot be run by name after start-up; HELP and the loader words can be found
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
S" HELP" (FIND) 0<> . S" LOAD-FILE" (FIND) 0<> . S" =/f:" (FIND) 0<> .
S" FILEARG" (FIND) 0<> . S" LOAD-ARG" (FIND) 0<> . S" LOAD-ALL" (FIND) 0<> .
1 WELCOME 2 .
3 .
--- stdout noeol
Loading quiet.fs
-1 -1 -1 -1 -1 -1 3 
--- stderr
PARSE ERROR: 1 WELCOME 

=== HELP prints the help text framed by empty lines
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 . HELP 2 .
--- stdout noeol
Loading quiet.fs
1 
{{HELP_TEXT}}

2 

=== a loaded file that leaves BASE at 16 makes the banner print in hexadecimal
--- file hex.fs
HEX
--- args
/f:hex.fs
--- stdin
BASE @ DECIMAL .
--- stdout noeol
Loading hex.fs
Tarnwick VERSION {{VERSION:HEX}} 
{{FREE_CELLS:HEX}} CELLS REMAINING

{{HELP_TEXT}}

OK 16 

=== a loaded file that defines words leaves fewer free cells in the banner
# : X ; takes 16 bytes: link, length byte and name padded to 8, DOCOL, EXIT.
--- file defs.fs
: X ;
--- args
/f:defs.fs
--- stdin
UNUSED .
--- stdout noeol
Loading defs.fs
Tarnwick VERSION {{VERSION}} 
{{FREE_CELLS-4}} CELLS REMAINING

{{HELP_TEXT}}

OK {{FREE_CELLS-4}} 

=== a loaded file without TEST-MODE: its output, then the banner
--- file one.fs
1 . 2 .
--- args
/f:one.fs
--- stdin
3 .
--- stdout noeol
Loading one.fs
1 2 {{BANNER}}3 

=== TEST-MODE defined as a colon definition suppresses the banner, the help text and OK
--- file t.fs
: TEST-MODE ;
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a VARIABLE suppresses the banner, the help text and OK
--- file t.fs
VARIABLE TEST-MODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a CONSTANT suppresses the banner, the help text and OK
--- file t.fs
0 CONSTANT TEST-MODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a CREATE word suppresses the banner, the help text and OK
--- file t.fs
CREATE TEST-MODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a VALUE suppresses the banner, the help text and OK
--- file t.fs
5 VALUE TEST-MODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a code word suppresses the banner, the help text and OK
--- file t.fs
: TEST-MODE ;CODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined as a CREATE DOES> word suppresses the banner, the help text and OK
--- file t.fs
: MK CREATE DOES> ; MK TEST-MODE
--- args
/f:t.fs
--- stdin
1 .
--- stdout noeol
Loading t.fs
1 

=== TEST-MODE defined by the second of two files suppresses the banner
--- file one.fs
1 .
--- file two.fs
: TEST-MODE ;
--- args
/f:one.fs
/f:two.fs
--- stdout
Loading one.fs
1 Loading two.fs

=== a hidden TEST-MODE, or one spelled in lower case, does not suppress the banner
--- file t.fs
: TEST-MODE ; HIDE TEST-MODE
: test-mode ;
--- args
/f:t.fs
--- stdout noeol
Loading t.fs
Tarnwick VERSION {{VERSION}} 
{{FREE_CELLS-12}} CELLS REMAINING

{{HELP_TEXT}}

OK 

=== the stack that a loaded file leaves is there when the console starts
--- file left.fs
: TEST-MODE ; 1 2 3
--- args
/f:left.fs
--- stdin
.S
--- stdout noeol
Loading left.fs
( 1 2 3 ) 
