The return-stack words >R, R>, RDROP, RSP@ and RSP!, and how DOCOL and
EXIT use the return stack. At the console the return stack is empty:
RSP@ equals the value held in R0.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== RSP@ at the console equals the value held in R0
--- stdin
RSP@ R0 @ = .S
--- stdout noeol
( -1 ) 

=== RSP@ still equals R0 after a colon word has returned
--- stdin
: T 1 2 + ;
T DROP RSP@ R0 @ = .S
--- stdout noeol
( -1 ) 

=== >R then R> gives the cell back
--- stdin
5 >R 6 R> .S
--- stdout noeol
( 6 5 ) 

=== the return stack is last in, first out
--- stdin
1 2 >R >R R> R> .S
--- stdout noeol
( 1 2 ) 

=== >R moves the return-stack pointer down one cell and R> back
--- stdin
RSP@ 7 >R RSP@ - RSP@ R> DROP RSP@ SWAP - .S
--- stdout noeol
( 4 4 ) 

=== RSP@ points at the top return cell
--- stdin
7 >R 8 >R RSP@ @ RSP@ 4+ @ RDROP RDROP .S
--- stdout noeol
( 8 7 ) 

=== RDROP discards the top return cell only
--- stdin
1 >R 2 >R RDROP R> .S RSP@ R0 @ = .S
--- stdout noeol
( 1 ) ( 1 -1 ) 

=== RSP! sets the return-stack pointer
--- stdin
RSP@ 1 >R 2 >R 3 >R RSP! RSP@ R0 @ = .S
--- stdout noeol
( -1 ) 

=== RSP! can move the pointer back onto pushed cells
--- stdin
RSP@ 11 >R 22 >R 4- RSP! R> .S RSP@ R0 @ = .S
--- stdout noeol
( 11 ) ( 11 -1 ) 

=== a colon word runs one cell below R0: DOCOL saved the caller's IP
--- stdin
: T RSP@ ;
T R0 @ - .S
--- stdout noeol
( -4 ) 

=== nested colon words push one return cell each
--- stdin
: T RSP@ ;
: U T ;
: V U ;
U R0 @ - V R0 @ - .S
--- stdout noeol
( -8 -12 ) 

=== the saved return address points just after the call
--- stdin
: T RSP@ @ ;
: U T 65 EMIT ;
U LATEST @ >CFA 4+ 4+ = .S
--- stdout noeol
A( -1 ) 

=== >R and R> balanced inside a colon word
--- stdin
: T >R 1 R> 2 ;
9 T .S
--- stdout noeol
( 1 9 2 ) 

=== R> in a colon word takes the return address, changing where EXIT goes
--- stdin
: SKIP R> 12 + >R ;
: T SKIP 65 EMIT 66 EMIT ;
T
--- stdout noeol
B

=== >R in a colon word becomes the place EXIT returns to
--- stdin
: A 65 EMIT ;
: B 66 EMIT ;
: JUMP >R ;
: T LIT [ LATEST @ @ @ >CFA 4+ , ] JUMP 67 EMIT ;
T
--- stdout noeol
BC

=== the return stack holds 2048 zero-filled cells below R0
--- stdin
R0 @ 8192 - @ .S
-1 R0 @ 8192 - ! R0 @ 8192 - @ .S
--- stdout noeol
( 0 ) ( 0 -1 ) 
