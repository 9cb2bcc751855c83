The outer interpreter: INTERPRET handles one word at a time (a found word
is run, or compiled in compile state unless it is immediate; anything else
is converted as a number and pushed or compiled after LIT), QUIT empties
the return stack and loops over INTERPRET, and ABEND drops the rest of the
current input.

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== a typed line runs word by word with no prompt before or after
--- stdin
1 2 + .S
4 .S
--- stdout noeol
( 3 ) ( 3 4 ) 

=== the dictionary is searched before numbers: a word named 7 runs
--- stdin
: 7 65 EMIT ;
: 10 20 ;
7 10 .S
--- stdout noeol
A( 20 ) 

=== an immediate word met in compile state runs instead of being compiled
--- stdin
: I1 65 EMIT ; IMMEDIATE
: T I1 66 EMIT ;
67 EMIT T
--- stdout noeol
ACB

=== a definition and its use can share a line
--- stdin
: T 65 EMIT ; T T
--- stdout noeol
AA

=== only the lowest bit of STATE decides: 2 interprets
--- stdin
: T 65 EMIT ;
2 STATE ! T 9 0 STATE ! .S
--- stdout noeol
A( 9 ) 

=== only the lowest bit of STATE decides: 3 compiles words and numbers
--- stdin
DP @ 3 STATE ! 65 EMIT [ DP @ SWAP - STATE @ .S
--- stdout noeol
( 12 0 ) 

=== INTERPRET in a colon word handles exactly one word, then the word goes on
--- stdin
: T INTERPRET 66 EMIT ;
T 65 EMIT
--- stdout noeol
BA

=== INTERPRET twice in a colon word pushes two numbers
--- stdin
: T INTERPRET INTERPRET ;
T 3 4 .S
--- stdout noeol
( 3 4 ) 

=== a colon word run by INTERPRET inside a colon word returns into that word
--- stdin
: A 65 EMIT ;
: T INTERPRET 66 EMIT ;
T A RSP@ R0 @ = .S
--- stdout noeol
AB( -1 ) 

=== QUIT in the middle of a line empties the return stack and goes on with the line
--- stdin
1 >R 2 >R QUIT RSP@ R0 @ = .S
--- stdout noeol
( -1 ) 

=== QUIT keeps the data stack and BASE
--- stdin
5 6 16 BASE ! QUIT 10 .S
--- stdout noeol
( 5 6 16 ) 

=== QUIT inside a colon word abandons the word and goes on with the rest of the line
--- stdin
: T 65 EMIT QUIT 66 EMIT ;
T 67 EMIT RSP@ R0 @ = .S
68 EMIT
--- stdout noeol
AC( -1 ) D

=== QUIT run while compiling leaves STATE as it was
--- stdin
: Q QUIT ; IMMEDIATE
: T 65 EMIT Q 66 EMIT ;
STATE @ T .S
--- stdout noeol
AB( 0 ) 

=== ABEND drops the rest of the line
--- stdin
65 EMIT ABEND 66 EMIT
67 EMIT
--- stdout noeol
AC

=== ABEND keeps the data stack
--- stdin
1 ABEND 2
.S
--- stdout noeol
( 1 ) 

=== ABEND inside a colon word goes on with the next cell of that word
--- stdin
: T ABEND 65 EMIT ;
T 66 EMIT
67 EMIT
--- stdout noeol
AC

=== ABEND while compiling leaves STATE at 1: the next line is compiled
--- stdin
: AB ABEND ; IMMEDIATE
: T 65 EMIT AB 66 EMIT
67 EMIT ; T
--- stdout noeol
AC
