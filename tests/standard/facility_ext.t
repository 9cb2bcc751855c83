FACILITY EXT in the standard mode: structures, the extended keys and
their constants.

=== structures: offsets, alignment, the size, fields used on memory
--- stdin
begin-structure point field: p.x cfield: p.tag field: p.y 3 +field p.pad cfield: p.end end-structure
point . 0 p.x . 0 p.tag . 0 p.y . 0 p.pad . 0 p.end .
create pt point allot
7 pt p.x !  65 pt p.tag c!  -9 pt p.y !
pt p.x @ . pt p.tag c@ emit pt p.y @ . pt p.y pt - .
begin-structure empty end-structure empty .
0 5 +field a.five 10 +field a.ten constant a-size a-size . 100 a.ten .
--- stdout
 ok
16 0 4 8 12 15  ok
 ok
 ok
7 A-9 8  ok
0  ok
15 105  ok
--- status
0

=== EKEY: the sequences of the cursor, editing and function keys, masks, UTF-8, ESC alone
--- stdin esc
hex : keys 0 ?do ekey u. loop ; 11 keys
\x1b[A\x1b[1;5C\x1bOP\x1b[15~x\x1b[5;2~\x1bb\x1b\x1b[24~\xc3\xa9\x1b[1;8H\x1b[3~\x1b[[B\x1bOF\x1b[7~\x1b[9~
--- stdout
80000002 A0000001 8000000A 8000000E 78 C0000006 10000062 1B 80000015 E9 F0000004 80000009 8000000B 80000005 80000004 1B A  ok
--- status
0

=== EKEY>CHAR, EKEY>FKEY and the K- constants
--- stdin
hex k-left u. k-delete u. k-f1 u. k-f12 u. k-shift-mask u. k-ctrl-mask u. k-alt-mask u.
char a ekey>char . . $e9 ekey>char . . k-up ekey>char . drop
k-up ekey>fkey . drop k-f3 k-ctrl-mask or ekey>fkey . u. char a ekey>fkey . . ekey? .
--- stdout
80000000 80000009 8000000A 80000015 40000000 20000000 10000000  ok
-1 61 0 E9 0  ok
-1 -1 A000000C 0 61 -1  ok
--- status
0
