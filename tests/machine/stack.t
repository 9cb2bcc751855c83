The data-stack words: shuffling, ?DUP, and the stack-pointer words DSP@,
DSP! and DROPALL. Results are shown with the built-in .S, deepest cell
first. ROT buries the top cell ( a b c -- c a b ) and -ROT fetches the
third cell up ( a b c -- b c a ).

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== an empty stack prints as an empty pair of brackets
--- stdin
.S
--- stdout noeol
( ) 

=== DROP discards only the top cell
--- stdin
1 2 3 DROP .S
--- stdout noeol
( 1 2 ) 

=== SWAP exchanges the two top cells and leaves deeper ones alone
--- stdin
7 1 2 SWAP .S
--- stdout noeol
( 7 2 1 ) 

=== DUP copies the top cell
--- stdin
7 5 DUP .S
--- stdout noeol
( 7 5 5 ) 

=== OVER copies the second cell to the top
--- stdin
7 1 2 OVER .S
--- stdout noeol
( 7 1 2 1 ) 

=== ROT moves the top cell down to third place
--- stdin
9 1 2 3 ROT .S
--- stdout noeol
( 9 3 1 2 ) 

=== -ROT brings the third cell up to the top
--- stdin
9 1 2 3 -ROT .S
--- stdout noeol
( 9 2 3 1 ) 

=== ROT and -ROT undo each other in both orders
--- stdin
1 2 3 ROT -ROT .S
4 5 6 -ROT ROT .S
--- stdout noeol
( 1 2 3 ) ( 1 2 3 4 5 6 ) 

=== three ROTs or three -ROTs restore the order
--- stdin
1 2 3 ROT ROT ROT .S DROPALL
1 2 3 -ROT -ROT -ROT .S
--- stdout noeol
( 1 2 3 ) ( 1 2 3 ) 

=== ROT twice equals -ROT once
--- stdin
1 2 3 ROT ROT .S
--- stdout noeol
( 2 3 1 ) 

=== 2DROP discards two cells
--- stdin
1 2 3 2DROP .S
--- stdout noeol
( 1 ) 

=== 2DUP copies the top pair
--- stdin
9 1 2 2DUP .S
--- stdout noeol
( 9 1 2 1 2 ) 

=== 2SWAP exchanges the two top pairs
--- stdin
9 1 2 3 4 2SWAP .S
--- stdout noeol
( 9 3 4 1 2 ) 

=== ?DUP of 0 leaves a single 0
--- stdin
7 0 ?DUP .S
--- stdout noeol
( 7 0 ) 

=== ?DUP copies any non-zero cell
--- stdin
5 ?DUP -1 ?DUP -2147483648 ?DUP .S
--- stdout noeol
( 5 5 -1 -1 -2147483648 -2147483648 ) 

=== values keep all 32 bits through the shuffles
--- stdin
-2147483648 2147483647 -1 ROT SWAP OVER .S
--- stdout noeol
( -1 2147483647 -2147483648 2147483647 ) 

=== DSP@ pushes the address of the cell that was on top
--- stdin
7 DSP@ @ .S
--- stdout noeol
( 7 7 ) 

=== DSP@ on an empty stack pushes the value held in S0
--- stdin
DSP@ S0 @ = .S
--- stdout noeol
( -1 ) 

=== with k cells on the stack DSP@ is 4k below S0
--- stdin
1 2 3 S0 @ DSP@ - .S
--- stdout noeol
( 1 2 3 16 ) 

=== the cell below the top lies 4 bytes above it
--- stdin
11 22 DSP@ 4+ @ .S
--- stdout noeol
( 11 22 11 ) 

=== DSP! one cell up drops the top cell
--- stdin
1 2 DSP@ 4+ DSP! .S
--- stdout noeol
( 1 ) 

=== DSP! can move the pointer several cells up
--- stdin
1 2 3 4 DSP@ 12 + DSP! .S
--- stdout noeol
( 1 ) 

=== DSP! with the value of S0 empties the stack
--- stdin
1 2 3 S0 @ DSP! .S
--- stdout noeol
( ) 

=== DSP! back to a saved pointer restores the depth
--- stdin
1 2 DSP@ 3 4 ROT ROT DSP! .S
--- stdout noeol
( 1 2 ) 

=== DROPALL empties the stack
--- stdin
1 2 3 DROPALL .S
--- stdout noeol
( ) 

=== after DROPALL the pointer equals S0 and the stack works again
--- stdin
1 2 3 DROPALL DSP@ S0 @ = 4 5 + .S
--- stdout noeol
( -1 9 ) 

=== DROPALL on an empty stack changes nothing
--- stdin
DROPALL DROPALL 6 .S
--- stdout noeol
( 6 ) 

=== the stack survives from one line to the next
--- stdin
1 2
3 ROT
.S
--- stdout noeol
( 3 1 2 ) 
