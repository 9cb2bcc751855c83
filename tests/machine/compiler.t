Compiling and the inner interpreter: colon definitions, literals, [ and
], the in-line operand words LIT, ['], BRANCH, 0BRANCH and LITSTRING,
EXECUTE, and words run through DODOES or their own machine code. Branch
offsets count bytes from the offset cell itself. Helpers: FND ( "name" --
header|0 ), CF ( "name" -- cfa ), CHK ( addr x -- flag addr+4 ).

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== a colon word whose body is only EXIT returns at once, both stacks as they were
--- stdin
: T EXIT ;
1 2 T .S RSP@ R0 @ = .S
--- stdout noeol
( 1 2 ) ( 1 2 -1 ) 

=== EXIT in the middle of a body leaves the word there
--- stdin
: T 65 EMIT EXIT 66 EMIT ;
T 67 EMIT
--- stdout noeol
AC

=== colon words call colon words and return to the cell after each call
--- stdin
: A 65 EMIT ;
: B A 66 EMIT A ;
: C B B 67 EMIT ;
C RSP@ R0 @ = .S
--- stdout noeol
ABAABAC( -1 ) 

=== a definition compiles the CFA of each word it names
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T DUP SWAP ;
CF T DUP @ DOCOL = SWAP 4+ CF DUP CHK CF SWAP CHK CF EXIT CHK DP @ = .S
--- stdout noeol
( -1 -1 -1 -1 -1 ) 

=== a number in a definition compiles LIT and its value
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: FIVE 5 ;
CF FIVE 4+ CF LIT CHK 5 CHK CF EXIT CHK DP @ = FIVE .S
--- stdout noeol
( -1 -1 -1 -1 5 ) 

=== negative and large literals keep all 32 bits
--- stdin
: T -1 -2147483648 2147483647 ;
T .S
--- stdout noeol
( -1 -2147483648 2147483647 ) 

=== between [ and ] words run and numbers are pushed
--- stdin
: T [ 65 EMIT 1 2 + ] LIT [ , ] 66 EMIT ;
67 EMIT T .S
--- stdout noeol
ACB( 3 ) 

=== [ ends compile state and ] starts it again inside a definition
--- stdin
: T 1 [ 2 ] 3 ;
.S DROP T .S
--- stdout noeol
( 2 ) ( 1 3 ) 

=== ] typed while interpreting compiles the words that follow at HERE
--- stdin
DP @ ] 65 EMIT [ DP @ SWAP - .S
--- stdout noeol
( 12 ) 

=== ; typed while interpreting appends EXIT and toggles the newest header's hidden bit
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T 5 ;
DP @ ; DP @ OVER - SWAP @ CF EXIT = LATEST @ 4+ C@ STATE @ FND T .S
--- stdout noeol
( 4 -1 33 0 0 ) 

=== , appends a cell at HERE without aligning first
--- stdin
DP @ 77 , DP @ OVER - SWAP @ DP @ 1+ DP ! 5 , DP @ 3 AND .S
--- stdout noeol
( 4 77 1 ) 

=== LIT pushes the cell that follows it and skips it
--- stdin
: T LIT [ 7 , ] LIT [ -9 , ] ;
T .S
--- stdout noeol
( 7 -9 ) 

=== ['] pushes the CFA that follows it, as LIT does, with a CFA of its own
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T ['] DUP ;
T CF DUP = CF ['] CF LIT <> .S
--- stdout noeol
( -1 -1 ) 

=== BRANCH with offset 4 continues with the next cell
--- stdin
: T BRANCH [ 4 , ] 65 EMIT ;
T
--- stdout noeol
A

=== BRANCH forward skips cells; the offset counts from the offset cell
--- stdin
: T BRANCH [ 16 , ] 65 EMIT 66 EMIT ;
T
--- stdout noeol
B

=== BRANCH backward and 0BRANCH forward make a loop
--- stdin
: T DUP 0BRANCH [ 36 , ] DUP 64 + EMIT 1- BRANCH [ -40 , ] ;
3 T .S
--- stdout noeol
CBA( 0 ) 

=== 0BRANCH takes the branch on 0 and consumes the flag
--- stdin
: T 0BRANCH [ 16 , ] 65 EMIT 66 EMIT ;
9 0 T .S
--- stdout noeol
B( 9 ) 

=== 0BRANCH falls through on -1, 1 and any other non-zero value, consuming the flag
--- stdin
: T 0BRANCH [ 16 , ] 65 EMIT 66 EMIT ;
9 -1 T 1 T 2 T -2147483648 T .S
--- stdout noeol
ABABABAB( 9 ) 

=== LITSTRING with length 0 pushes its address and 0 and continues after the length cell
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T LITSTRING [ 0 , ] 68 EMIT ;
T CF T 12 + -ROT = .S
--- stdout noeol
D( 0 -1 ) 

=== LITSTRING with length 1 to 4 takes one cell of bytes
--- stdin
: A LITSTRING [ 1 , 65 , ] TELL 45 EMIT ;
: B LITSTRING [ 3 , 4407873 , ] TELL 45 EMIT ;
: C LITSTRING [ 4 , 1145258561 , ] TELL 45 EMIT ;
A B C
--- stdout noeol
A-ABC-ABCD-

=== LITSTRING with length 5 takes two cells of bytes
--- stdin
: T LITSTRING [ 5 , 1145258561 , 69 , ] TELL 70 EMIT ;
T
--- stdout noeol
ABCDEF

=== LITSTRING pushes the address of the first byte, just after the length cell
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T LITSTRING [ 2 , 16961 , ] ;
T CF T 12 + -ROT = .S
--- stdout noeol
( 2 -1 ) 

=== EXECUTE runs a primitive from its CFA
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
5 CF DUP EXECUTE 3 4 CF + EXECUTE .S
--- stdout noeol
( 5 5 7 ) 

=== EXECUTE of a colon word runs it and continues after EXECUTE, the return stack as before
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: A 65 EMIT RSP@ ;
: T LIT [ CF A , ] EXECUTE 66 EMIT RSP@ - ;
T CF A EXECUTE 67 EMIT R0 @ - .S
--- stdout noeol
ABAC( -4 -4 ) 

=== EXECUTE inside a colon word calling a primitive continues with the next cell
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: T LIT [ CF EMIT , ] 65 SWAP EXECUTE 66 EMIT ;
T
--- stdout noeol
AB

=== a word whose codeword is DODOES and whose does-cell is 0 pushes CFA+8 and nothing else
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: HDR WORD HEADER, ;
HDR V DODOES , 0 , 42 ,
9 V DUP @ SWAP CF V 8 + = .S
--- stdout noeol
( 9 42 -1 ) 

=== with its does-cell set the word runs that threaded code with CFA+8 on the stack
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: HDR WORD HEADER, ;
: D @ 1+ ;
HDR V DODOES , 0 , 42 ,
CF D 4+ CF V 4+ !
V .S
--- stdout noeol
( 43 ) 

=== the code after the does-cell returns to the cell after the use of the word
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: HDR WORD HEADER, ;
: D @ 65 EMIT ;
HDR V DODOES , 0 , 66 ,
CF D 4+ CF V 4+ !
: U V EMIT 67 EMIT ;
U RSP@ R0 @ = .S
--- stdout noeol
ABC( -1 ) 

=== EXECUTE of a DODOES word pushes its data address
--- stdin
: FND WORD (FIND) ;
: CF FND >CFA ;
: CHK OVER @ = SWAP 4+ ;
: HDR WORD HEADER, ;
HDR V DODOES , 0 , 42 ,
CF V EXECUTE @ .S
--- stdout noeol
( 42 ) 

=== a word whose codeword is its own CFA+4 runs the machine code there
--- stdin
: HDR WORD HEADER, ;
HDR C42 DP @ 4+ , -5428630 , 32 ,
C42 1 .S
--- stdout noeol
( 42 1 ) 

=== : sets STATE to 1 and ; sets it back to 0
--- stdin
: S STATE @ .S DROP ; IMMEDIATE
: T S ; S
--- stdout noeol
( 1 ) ( 0 ) 

=== a definition can span several lines
--- stdin
: T
65 EMIT

66 EMIT ;
T
--- stdout noeol
AB
