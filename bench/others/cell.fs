\ gforth's matrix.fs uses CELL, which gforth has and the standard does not.
1 cells constant cell
