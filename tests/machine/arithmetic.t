Integer arithmetic and bitwise logic on 32-bit cells: everything wraps
modulo 2^32 and no word detects overflow. /MOD truncates toward zero and
leaves the remainder under the quotient; U/MOD divides without sign.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== 1+ and 1- add and subtract one
--- stdin
5 1+ 5 1- 0 1- -1 1+ .S
--- stdout noeol
( 6 4 -1 0 ) 

=== 1+ and 1- wrap at the ends of the signed range
--- stdin
2147483647 1+ -2147483648 1- .S
--- stdout noeol
( -2147483648 2147483647 ) 

=== 4+ and 4- step by the size of a cell
--- stdin
10 4+ 10 4- -2 4+ 2 4- 2147483646 4+ .S
--- stdout noeol
( 14 6 2 -2 -2147483646 ) 

=== + adds and wraps
--- stdin
3 4 + -3 -4 + 2147483647 1 + -1 -1 + .S
--- stdout noeol
( 7 -7 -2147483648 -2 ) 

=== - subtracts the top cell from the second
--- stdin
10 3 - 3 10 - -2147483648 1 - 0 -2147483648 - .S
--- stdout noeol
( 7 -7 2147483647 -2147483648 ) 

=== binary words consume two cells and leave deeper ones alone
--- stdin
9 3 4 + 8 2 - 5 5 * .S
--- stdout noeol
( 9 7 6 25 ) 

=== * keeps the low 32 bits of the product
--- stdin
6 7 * -3 4 * -3 -4 * 65536 65536 * 65537 65537 * -1 -1 * .S
--- stdout noeol
( 42 -12 12 0 131073 1 ) 

=== * of large values wraps like unsigned multiplication
--- stdin
2147483647 2 * 123456789 1000 * .S
--- stdout noeol
( -2 -1097262584 ) 

=== /MOD with a positive dividend and divisor
--- stdin
7 2 /MOD .S
--- stdout noeol
( 1 3 ) 

=== /MOD with a negative dividend truncates toward zero
--- stdin
-7 2 /MOD .S
--- stdout noeol
( -1 -3 ) 

=== /MOD with a negative divisor truncates toward zero
--- stdin
7 -2 /MOD .S
--- stdout noeol
( 1 -3 ) 

=== /MOD with both negative
--- stdin
-7 -2 /MOD .S
--- stdout noeol
( -1 3 ) 

=== /MOD exact divisions and small dividends
--- stdin
6 3 /MOD 0 5 /MOD 5 7 /MOD -5 7 /MOD .S
--- stdout noeol
( 0 2 0 0 5 0 -5 0 ) 

=== /MOD sign-extends the dividend
--- stdin
-2147483648 2 /MOD -2147483647 2147483647 /MOD .S
--- stdout noeol
( 0 -1073741824 0 -1 ) 

=== U/MOD counts -1 as 4294967295
--- stdin
-1 16 U/MOD .S
--- stdout noeol
( 15 268435455 ) 

=== U/MOD of small values
--- stdin
7 2 U/MOD 100 10 U/MOD 3 5 U/MOD .S
--- stdout noeol
( 1 3 0 10 3 0 ) 

=== U/MOD treats both operands as unsigned
--- stdin
-7 2 U/MOD -2 -1 U/MOD -1 -1 U/MOD 7 -1 U/MOD .S
--- stdout noeol
( 1 2147483644 -2 0 0 1 7 0 ) 

=== 2* shifts left and loses bit 31
--- stdin
3 2* -5 2* 1073741824 2* -2147483648 2* 0 2* .S
--- stdout noeol
( 6 -10 -2147483648 0 0 ) 

=== 2/ shifts right keeping the sign bit
--- stdin
5 2/ -3 2/ -1 2/ -2147483648 2/ 2147483647 2/ 1 2/ -4 2/ .S
--- stdout noeol
( 2 -2 -1 -1073741824 1073741823 0 -2 ) 

=== AND, OR and XOR work bit by bit
--- stdin
12 10 AND 12 10 OR 12 10 XOR -1 -1 XOR -1 255 AND 0 -2147483648 OR .S
--- stdout noeol
( 8 14 6 0 255 -2147483648 ) 

=== INVERT complements every bit
--- stdin
0 INVERT 5 INVERT -1 INVERT 2147483647 INVERT .S
--- stdout noeol
( -1 -6 0 -2147483648 ) 

=== zero minus a value negates it
--- stdin
0 5 - 0 -2147483648 - .S
--- stdout noeol
( -5 -2147483648 ) 
