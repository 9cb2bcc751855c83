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
