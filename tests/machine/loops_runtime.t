The run-time words of counted loops, in hand-compiled threaded code.
(DO) moves limit and index to the return stack; (LOOP) and (+LOOP) are
followed by an offset cell counted from that cell back to the first cell
of the body. A body of just I collects every index on the data stack.
The word L below is ( limit index -- indices... ) with (LOOP):
  (DO) I (LOOP) -8
and Q steps by the cell held at S with (+LOOP):
  (DO) I S @ (+LOOP) -16

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== (LOOP) from 0 up to the limit 10 runs for the indices 0 to 9
--- stdin
: L (DO) I (LOOP) [ -8 , ] ;
10 0 L .S
--- stdout noeol
( 0 1 2 3 4 5 6 7 8 9 ) 

=== a loop whose index is one below its limit runs once
--- stdin
: L (DO) I (LOOP) [ -8 , ] ;
1 0 L .S DROPALL -5 -6 L .S
--- stdout noeol
( 0 ) ( -6 ) 

=== the loop ends with its parameters gone and goes on after the offset cell
--- stdin
: L (DO) I (LOOP) [ -8 , ] RSP@ R0 @ - 65 EMIT ;
3 0 L .S
--- stdout noeol
A( 0 1 2 -4 ) 

=== an index above its limit counts up and wraps from -1 to 0
--- stdin
: L (DO) I (LOOP) [ -8 , ] ;
2 -3 L .S
--- stdout noeol
( -3 -2 -1 0 1 ) 

=== an empty body: the offset -4 leads back to the (LOOP) cell itself
--- stdin
: C (DO) (LOOP) [ -4 , ] 65 EMIT ;
1000 0 C 3 -3 C
--- stdout noeol
AA

=== only equality ends (LOOP): from 2147483647 with limit 0 it goes on to -2147483648
--- stdin
: E (DO) I DUP -2147483647 = 0BRANCH [ 12 , ] UNLOOP EXIT (LOOP) [ -40 , ] ;
0 2147483646 E .S RSP@ R0 @ = .S
--- stdout noeol
( 2147483646 2147483647 -2147483648 -2147483647 ) ( 2147483646 2147483647 -2147483648 -2147483647 -1 ) 

=== an index above its limit keeps counting up past it
--- stdin
: E (DO) I DUP 13 = 0BRANCH [ 12 , ] UNLOOP EXIT (LOOP) [ -40 , ] ;
0 10 E .S
--- stdout noeol
( 10 11 12 13 ) 

=== (+LOOP) with a step of 0 never ends the loop
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Z (DO) I 1 S +! S @ 5 = 0BRANCH [ 12 , ] UNLOOP EXIT 0 (+LOOP) [ -68 , ] ;
0 S ! 10 0 Z .S 0 S ! 7 7 Z .S
--- stdout noeol
( 0 0 0 0 0 ) ( 0 0 0 0 0 7 7 7 7 7 ) 

=== (DO) puts the limit below and the index on top of the return stack
--- stdin
: D (DO) RSP@ @ RSP@ 4+ @ RSP@ UNLOOP RSP@ SWAP - ;
7 3 D .S
--- stdout noeol
( 3 7 8 ) 

=== UNLOOP discards the loop parameters
--- stdin
: U (DO) UNLOOP RSP@ R0 @ - ;
10 0 U .S
--- stdout noeol
( -4 ) 

=== (+LOOP) by 3 from 0 to the limit 10 runs for 0, 3, 6 and 9
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
3 S ! 10 0 Q .S
--- stdout noeol
( 0 3 6 9 ) 

=== (+LOOP) ends when the index reaches the limit exactly
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
3 S ! 9 0 Q .S DROPALL 1 S ! 3 0 Q .S DROPALL 2 S ! 5 0 Q .S
--- stdout noeol
( 0 3 6 ) ( 0 1 2 ) ( 0 2 4 ) 

=== (+LOOP) by -1 from 10 down to the limit 0 includes 0
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
-1 S ! 0 10 Q .S
--- stdout noeol
( 10 9 8 7 6 5 4 3 2 1 0 ) 

=== (+LOOP) by -3 from 10 toward 0 runs for 10, 7, 4 and 1
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
-3 S ! 0 10 Q .S DROPALL 4 10 Q .S
--- stdout noeol
( 10 7 4 1 ) ( 10 7 4 ) 

=== (+LOOP) downward with negative limit and index
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
-2 S ! -10 -4 Q .S
--- stdout noeol
( -4 -6 -8 -10 ) 

=== (+LOOP) by 1073741824 from 0 with limit 0 runs for 0 and 1073741824 only
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
1073741824 S ! 0 0 Q .S
--- stdout noeol
( 0 1073741824 ) 

=== (+LOOP) by 1 from 2147483647 with limit 0 ends at once
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
1 S ! 0 2147483647 Q .S
--- stdout noeol
( 2147483647 ) 

=== (+LOOP) with a step that jumps far past the limit ends after one pass
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] ;
2147483647 S ! 10 0 Q .S DROPALL -2147483648 S ! -10 0 Q .S
--- stdout noeol
( 0 ) ( 0 ) 

=== (+LOOP) takes its step off the data stack and cleans up the return stack
--- stdin
: S LIT [ DP @ 256 + , ] ;
: Q (DO) I S @ (+LOOP) [ -16 , ] RSP@ R0 @ - ;
5 S ! 99 10 0 Q .S
--- stdout noeol
( 99 0 5 -4 ) 

=== J in an inner loop gives the outer index, I the inner one
--- stdin
: N (DO) 3 0 (DO) J I (LOOP) [ -12 , ] (LOOP) [ -40 , ] ;
2 0 N .S
--- stdout noeol
( 0 0 0 1 0 2 1 0 1 1 1 2 ) 

=== I reads whatever is on top of the return stack
--- stdin
: X (DO) 99 >R I J R> DROP UNLOOP ;
5 1 X .S
--- stdout noeol
( 99 5 ) 

=== I and J read the first and third return cells at the console too
--- stdin
1 >R 2 >R 3 >R I J R0 @ RSP! .S
--- stdout noeol
( 3 1 ) 
