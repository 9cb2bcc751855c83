Comparisons: every one yields exactly -1 (true) or 0 (false). The
ordering comparisons are signed.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== = is true only for equal cells, and true is -1
--- stdin
3 3 = 3 4 = 0 0 = -1 4294967295 = -2147483648 2147483648 = 1 -1 = .S
--- stdout noeol
( -1 0 -1 -1 -1 0 ) 

=== a true flag plus one is zero
--- stdin
3 3 = 1+ 0 0<> 1+ .S
--- stdout noeol
( 0 1 ) 

=== <> is true for differing cells
--- stdin
3 3 <> 3 4 <> -1 1 <> 0 0 <> .S
--- stdout noeol
( 0 -1 -1 0 ) 

=== < compares signed, second cell against top
--- stdin
1 2 < 2 1 < 1 1 < -1 0 < 0 -1 < -2147483648 2147483647 < 2147483647 -2147483648 < .S
--- stdout noeol
( -1 0 0 -1 0 -1 0 ) 

=== > compares signed, second cell against top
--- stdin
1 2 > 2 1 > 1 1 > -1 0 > 0 -1 > -2147483648 2147483647 > 2147483647 -2147483648 > .S
--- stdout noeol
( 0 -1 0 0 -1 0 -1 ) 

=== <= includes equality
--- stdin
1 2 <= 2 1 <= 1 1 <= -1 0 <= 0 -1 <= -5 -5 <= -2147483648 2147483647 <= .S
--- stdout noeol
( -1 0 -1 -1 0 -1 -1 ) 

=== >= includes equality
--- stdin
1 2 >= 2 1 >= 1 1 >= -1 0 >= 0 -1 >= -5 -5 >= 2147483647 -2147483648 >= .S
--- stdout noeol
( 0 -1 -1 0 -1 -1 -1 ) 

=== 0= is true for zero only
--- stdin
0 0= 1 0= -1 0= -2147483648 0= .S
--- stdout noeol
( -1 0 0 0 ) 

=== 0<> is true for any non-zero cell
--- stdin
0 0<> 1 0<> -1 0<> -2147483648 0<> .S
--- stdout noeol
( 0 -1 -1 -1 ) 

=== 0< is true for negative cells
--- stdin
0 0< -1 0< 1 0< -2147483648 0< 2147483647 0< .S
--- stdout noeol
( 0 -1 0 -1 0 ) 

=== 0> is true for positive cells
--- stdin
0 0> 1 0> -1 0> -2147483648 0> 2147483647 0> .S
--- stdout noeol
( 0 -1 0 0 -1 ) 

=== 0<= is true for zero and negative cells
--- stdin
0 0<= 1 0<= -1 0<= -2147483648 0<= 2147483647 0<= .S
--- stdout noeol
( -1 0 -1 -1 0 ) 

=== 0>= is true for zero and positive cells
--- stdin
0 0>= 1 0>= -1 0>= -2147483648 0>= 2147483647 0>= .S
--- stdout noeol
( -1 -1 0 0 -1 ) 

=== comparisons consume their operands and leave deeper cells alone
--- stdin
9 1 2 < 8 0 0= .S
--- stdout noeol
( 9 -1 8 -1 ) 

=== flags combine bit by bit
--- stdin
1 1 = 2 2 = AND 1 1 = 1 2 = OR 1 1 = INVERT .S
--- stdout noeol
( -1 -1 0 ) 
