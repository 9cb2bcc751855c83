The dictionary inspection words: ID., ?HIDDEN, ?IMMEDIATE, WORDS, FORGET,
DUMP, the CASE structure, CFA> and SEE.

WORDS lists every visible name, newest first, each followed by a blank; a
newline follows the name after which the running count (name length plus
one per name) passes 70, and one more ends the list. The expected lists
below follow from the order in which the built-in table and the prelude's
sections define their words, with WELCOME and =NEXT hidden at the end of
start-up. FORGET TEST-MODE removes the fixture's one definition, which
brings the dictionary back to where start-up left it.

DUMP prints its addresses with U.R; the DUMP cases replace that one call in
DUMP's body by REL-U.R, which prints the address less ORIGIN, so that the
lines do not depend on where the data area lies.

--- defaults quiet.defaults

=== HIDE with an unknown name does nothing
--- stdin
HERE LATEST @ HIDE NOSUCH HIDE dup 2 .
LATEST @ = . HERE = . DEPTH .
: H1 ; HIDE H1 HIDE H1 DEPTH .
--- stdout noeol
2 -1 -1 0 0 

=== ID. prints a header's name and records its length
--- stdin
' DUP CFA> ID. WORDLEN @ .
' SYSCALL0 CFA> ID. WORDLEN @ .
' '\n' CFA> ID. WORDLEN @ .
:NONAME ; CFA> ID. WORDLEN @ .
: ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 ; LATEST @ ID. WORDLEN @ .
: IM IMMEDIATE ; LATEST @ ID. WORDLEN @ . DEPTH .
--- stdout noeol
DUP3 SYSCALL08 '\n'4 0 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123431 IM2 0 

=== ?HIDDEN and ?IMMEDIATE give the masked flag bits
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ ' IF CFA> ?IMMEDIATE -> 128 }T
T{ ' ; CFA> ?IMMEDIATE -> 128 }T
T{ ' [ CFA> ?IMMEDIATE -> 128 }T
T{ ' DUP CFA> ?IMMEDIATE -> 0 }T
T{ ' DUP CFA> ?HIDDEN -> 0 }T
T{ :NONAME ; CFA> ?HIDDEN -> 32 }T
: HH ; HIDE HH
T{ LATEST @ ?HIDDEN LATEST @ ?IMMEDIATE -> 32 0 }T
: HC [ LATEST @ ?HIDDEN ] LITERAL ;
T{ HC -> 32 }T
: II IMMEDIATE ;
T{ LATEST @ ?IMMEDIATE LATEST @ ?HIDDEN -> 128 0 }T
IMMEDIATE
T{ LATEST @ ?IMMEDIATE -> 0 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
10 tests, 0 failed

=== WORDS right after start-up
--- stdin
FORGET TEST-MODE WORDS
--- stdout
{{STARTUP_WORDS}}

=== WORDS lists new words first and leaves out hidden ones
# The first three names count 8 + 31 + 31 = 70, which does not yet end
# the line; LOAD-ALL takes it past 70.
--- stdin
FORGET TEST-MODE
: A23456789012345678901234567890 ;
: B23456789012345678901234567890 ;
: HID ; HIDE HID
:NONAME ; DROP
: C234567 ;
WORDS
--- stdout
C234567 B23456789012345678901234567890 A23456789012345678901234567890 LOAD-ALL 
LOAD-ARG FILEARG =/f: LOAD-FILE HELP INLINE (INLINE) RDTSC RDTSC POP PUSH 
EDI ESI EBP ESP EBX EDX ECX EAX ;CODE NEXT PERROR OPEN-FILE OP READ-FILE 
CLOSE-FILE CREATE-FILE R/W R/O UNUSED GET-BRK ENVIRON GETENV ARGV ARGC 
CSTRING STRLEN Z" PRINT-STACK-TRACE +LOOP LOOP RESOLVE-DO ?DO DO RESOLVE-LEAVES 
LEAVE QUIT LEAVE-SP ABS 2R@ 2R> 2>R MOVE 2@ 2! CHAR+ CHARS CELL+ 2OVER 
ABORT THROW CATCH EXCEPTION-MARKER ' :NONAME SEE CFA> ENDCASE ENDOF OF 
CASE DUMP FORGET WORDS LINELEN ?IMMEDIATE ?HIDDEN ID. WORDLEN +TO TO VALUE 
DOES> CREATE VARIABLE CELLS ALLOT CONSTANT ." S" C, ALIGN ALIGNED DEPTH 
WITHIN MAX MIN ? U. . .R U.R UWIDTH .S U. HEX DECIMAL SPACES PICK TUCK 
NIP ( UNLESS REPEAT WHILE AGAIN UNTIL BEGIN ELSE THEN IF RECURSE [COMPILE] 
'.' '-' '0' 'A' '"' ')' [CHAR] '(' ';' ':' HERE LITERAL NOT FALSE TRUE 
NEGATE SPACE CR BL '\n' MOD / SYSCALL0 SYSCALL1 SYSCALL2 SYSCALL3 EXECUTE 
CHAR J I UNLOOP (+LOOP) (LOOP) (DO) 2/ 2* QUIT INTERPRET ABEND DODOES TELL 
LITSTRING 0BRANCH BRANCH BYE ; : ['] HIDE HIDDEN IMMEDIATE ] [ , HEADER, 
>DFA >CFA (FIND) NUMBER WORD EMIT KEY .S DROPALL DSP! DSP@ RDROP RSP! RSP@ 
R> >R KEYBUF BUF BUFSIZE SEEK_END SEEK_CUR SEEK_SET S_IRDWR S_IWRITE S_READ 
O_APPEND O_TRUNC O_EXCL O_CREAT O_RDWR O_WRONLY O_RDONLY SYS_MEMMOVE SYS_MEMSET 
SYS_REALLOC SYS_FREE SYS_MALLOC SYS_GETENV SYS_LSEEK SYS_CREAT SYS_WRITE 
SYS_READ SYS_CLOSE SYS_OPEN SYS_EXIT SYS_BRK F_LENMASK F_HIDDEN F_IMMED 
DOCOL VERSION _ENVIRON KEYFD BUFFTOP CURRKEY BUILT-IN BASE S0 R0 LATEST 
DP STATE CMOVE C@C! C@ C! -! +! @ ! LIT EXIT INVERT XOR OR AND 0>= 0<= 
0> 0< 0<> 0= >= <= > < <> = U/MOD /MOD * - + 4- 4+ 1- 1+ ?DUP 2SWAP 2DUP 
2DROP -ROT ROT OVER DUP SWAP DROP 

=== WORDS during a definition: the word being defined is hidden, a :NONAME header is not
--- stdin
FORGET TEST-MODE
: ZZZ [ WORDS ] ;
:NONAME [ WORDS ] ; DROP
--- stdout
{{STARTUP_WORDS}}
 ZZZ LOAD-ALL LOAD-ARG FILEARG =/f: LOAD-FILE HELP INLINE (INLINE) RDTSC 
RDTSC POP PUSH EDI ESI EBP ESP EBX EDX ECX EAX ;CODE NEXT PERROR OPEN-FILE 
OP READ-FILE CLOSE-FILE CREATE-FILE R/W R/O UNUSED GET-BRK ENVIRON GETENV 
ARGV ARGC CSTRING STRLEN Z" PRINT-STACK-TRACE +LOOP LOOP RESOLVE-DO ?DO 
DO RESOLVE-LEAVES LEAVE QUIT LEAVE-SP ABS 2R@ 2R> 2>R MOVE 2@ 2! CHAR+ 
CHARS CELL+ 2OVER ABORT THROW CATCH EXCEPTION-MARKER ' :NONAME SEE CFA> 
ENDCASE ENDOF OF CASE DUMP FORGET WORDS LINELEN ?IMMEDIATE ?HIDDEN ID. 
WORDLEN +TO TO VALUE DOES> CREATE VARIABLE CELLS ALLOT CONSTANT ." S" C, 
ALIGN ALIGNED DEPTH WITHIN MAX MIN ? U. . .R U.R UWIDTH .S U. HEX DECIMAL 
SPACES PICK TUCK NIP ( UNLESS REPEAT WHILE AGAIN UNTIL BEGIN ELSE THEN 
IF RECURSE [COMPILE] '.' '-' '0' 'A' '"' ')' [CHAR] '(' ';' ':' HERE LITERAL 
NOT FALSE TRUE NEGATE SPACE CR BL '\n' MOD / SYSCALL0 SYSCALL1 SYSCALL2 
SYSCALL3 EXECUTE CHAR J I UNLOOP (+LOOP) (LOOP) (DO) 2/ 2* QUIT INTERPRET 
ABEND DODOES TELL LITSTRING 0BRANCH BRANCH BYE ; : ['] HIDE HIDDEN IMMEDIATE 
] [ , HEADER, >DFA >CFA (FIND) NUMBER WORD EMIT KEY .S DROPALL DSP! DSP@ 
RDROP RSP! RSP@ R> >R KEYBUF BUF BUFSIZE SEEK_END SEEK_CUR SEEK_SET S_IRDWR 
S_IWRITE S_READ O_APPEND O_TRUNC O_EXCL O_CREAT O_RDWR O_WRONLY O_RDONLY 
SYS_MEMMOVE SYS_MEMSET SYS_REALLOC SYS_FREE SYS_MALLOC SYS_GETENV SYS_LSEEK 
SYS_CREAT SYS_WRITE SYS_READ SYS_CLOSE SYS_OPEN SYS_EXIT SYS_BRK F_LENMASK 
F_HIDDEN F_IMMED DOCOL VERSION _ENVIRON KEYFD BUFFTOP CURRKEY BUILT-IN 
BASE S0 R0 LATEST DP STATE CMOVE C@C! C@ C! -! +! @ ! LIT EXIT INVERT XOR 
OR AND 0>= 0<= 0> 0< 0<> 0= >= <= > < <> = U/MOD /MOD * - + 4- 4+ 1- 1+ 
?DUP 2SWAP 2DUP 2DROP -ROT ROT OVER DUP SWAP DROP 

=== WORDS after the prelude's words are forgotten lists the built-in words
--- stdin
' WORDS FORGET / EXECUTE
--- stdout
SYSCALL0 SYSCALL1 SYSCALL2 SYSCALL3 EXECUTE CHAR J I UNLOOP (+LOOP) (LOOP) 
(DO) 2/ 2* QUIT INTERPRET ABEND DODOES TELL LITSTRING 0BRANCH BRANCH BYE 
; : ['] HIDE HIDDEN IMMEDIATE ] [ , HEADER, >DFA >CFA (FIND) NUMBER WORD 
EMIT KEY .S DROPALL DSP! DSP@ RDROP RSP! RSP@ R> >R KEYBUF BUF BUFSIZE 
SEEK_END SEEK_CUR SEEK_SET S_IRDWR S_IWRITE S_READ O_APPEND O_TRUNC O_EXCL 
O_CREAT O_RDWR O_WRONLY O_RDONLY SYS_MEMMOVE SYS_MEMSET SYS_REALLOC SYS_FREE 
SYS_MALLOC SYS_GETENV SYS_LSEEK SYS_CREAT SYS_WRITE SYS_READ SYS_CLOSE 
SYS_OPEN SYS_EXIT SYS_BRK F_LENMASK F_HIDDEN F_IMMED DOCOL VERSION _ENVIRON 
KEYFD BUFFTOP CURRKEY BUILT-IN BASE S0 R0 LATEST DP STATE CMOVE C@C! C@ 
C! -! +! @ ! LIT EXIT INVERT XOR OR AND 0>= 0<= 0> 0< 0<> 0= >= <= > < 
<> = U/MOD /MOD * - + 4- 4+ 1- 1+ ?DUP 2SWAP 2DUP 2DROP -ROT ROT OVER DUP 
SWAP DROP 

=== FORGET takes away a word, everything after it, and the space they used
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
VARIABLE H0 VARIABLE L0
HERE H0 ! LATEST @ L0 !
: AAA 1 ;
: BBB 2 ;
FORGET AAA
T{ HERE -> H0 @ }T
T{ LATEST @ -> L0 @ }T
T{ L0 @ -> ' L0 CFA> }T
T{ S" AAA" (FIND) -> 0 }T
T{ S" BBB" (FIND) -> 0 }T
: CCC 3 ;
T{ ' CCC CFA> -> H0 @ }T
T{ CCC -> 3 }T
: DUP 1 ;
T{ 5 DUP -> 5 1 }T
FORGET DUP
T{ 5 DUP -> 5 5 }T
T{ ' CCC CFA> -> LATEST @ }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
10 tests, 0 failed

=== FORGET and SEE with an unknown name say so and change nothing
--- stdin
HERE LATEST @ FORGET NOSUCH 1 2 .
LATEST @ = SWAP HERE = . . DEPTH .
HERE LATEST @ SEE NOSUCH 1 2 .
LATEST @ = SWAP HERE = . . DEPTH .
FORGET dup
SEE 'X'
: HW ; HIDE HW FORGET HW
SEE HW
DEPTH .
--- stdout noeol
NOSUCH ?
-1 -1 0 NOSUCH ?
-1 -1 0 dup ?
'X' ?
HW ?
HW ?
0 

=== DUMP of 20 bytes: a short first line, then 16 bytes and their characters
--- stdin
VARIABLE ORIGIN
: REL-U.R ( addr width -- ) SWAP ORIGIN @ - SWAP U.R ;
: PATCH-DUMP ( end -- ) ['] DUMP 4+
    BEGIN 2DUP > WHILE DUP @ ['] U.R = IF ['] REL-U.R OVER ! THEN 4+ REPEAT 2DROP ;
' CASE CFA> PATCH-DUMP
CREATE BYTES 65 C, 66 C, 0 C, 10 C, 127 C, 128 C, 255 C, 31 C, 32 C,
49 C, 50 C, 51 C, 52 C, 53 C, 54 C, 55 C, 56 C, 57 C, 97 C, 98 C, ALIGN
BYTES 43968 - ORIGIN !
BYTES 20 DUMP
DEPTH .
--- stdout whole esc noeol
Loading quiet.fs\n    ABC0 41 42  0  A AB..\n    ABC4 7F 80 FF 1F 20 31 32 33 34 35 36 37 38 39 61 62 \x7f... 123456789ab\n0 END OF FILE\nEnter to continue...

=== DUMP of 33, 16, 17 and 0 bytes
--- stdin
VARIABLE ORIGIN
: REL-U.R ( addr width -- ) SWAP ORIGIN @ - SWAP U.R ;
: PATCH-DUMP ( end -- ) ['] DUMP 4+
    BEGIN 2DUP > WHILE DUP @ ['] U.R = IF ['] REL-U.R OVER ! THEN 4+ REPEAT 2DROP ;
' CASE CFA> PATCH-DUMP
: FILL-SEQ 33 0 DO I C, LOOP ;
CREATE SEQ FILL-SEQ ALIGN
SEQ ORIGIN !
SEQ 33 DUMP
SEQ 16 DUMP
SEQ 16 + 17 DUMP
SEQ 0 DUMP
DEPTH .
--- stdout noeol
       0  0 .
       1  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F 10 ................
      11 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20 ............... 
       0  0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F ................
      10 10 .
      11 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20 ............... 
0 

=== DUMP prints in hexadecimal and gives BASE back
--- stdin
VARIABLE ORIGIN
: REL-U.R ( addr width -- ) SWAP ORIGIN @ - SWAP U.R ;
: PATCH-DUMP ( end -- ) ['] DUMP 4+
    BEGIN 2DUP > WHILE DUP @ ['] U.R = IF ['] REL-U.R OVER ! THEN 4+ REPEAT 2DROP ;
' CASE CFA> PATCH-DUMP
CREATE SEQ 200 C, 201 C, 202 C, ALIGN
SEQ 100 - ORIGIN !
8 BASE ! SEQ 3 DUMP BASE @ DECIMAL .
HERE 0 DUMP BASE @ . DEPTH .
--- stdout noeol
      64 C8 C9 CA ...
8 10 0 

=== CASE: the cells OF, ENDOF and ENDCASE compile, and an empty CASE's
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: CS CASE 1 OF 11 ENDOF 2 OF 22 ENDOF DUP 100 + ENDCASE ;
T{ ' CS 14 BODY -> ' LIT 1 ' OVER ' = ' 0BRANCH 24 ' DROP ' LIT 11 ' BRANCH 68 ' LIT 2 ' OVER }T
T{ ' CS 56 + 14 BODY -> ' = ' 0BRANCH 24 ' DROP ' LIT 22 ' BRANCH 24 ' DUP ' LIT 100 ' + ' DROP ' EXIT }T
T{ ' CS 116 + -> HERE }T
: CS3 CASE ENDCASE ;
T{ ' CS3 2 BODY -> ' DROP ' EXIT }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
4 tests, 0 failed

=== CASE: each OF's value, the default with the selector, an empty CASE dropping it
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: CS CASE 1 OF 11 ENDOF 2 OF 22 ENDOF DUP 100 + ENDCASE ;
T{ 1 CS -> 11 }T
T{ 2 CS -> 22 }T
T{ 3 CS -> 3 }T
T{ 7 1 CS -> 7 11 }T
: CS2 CASE 1 OF 10 ENDOF ENDCASE ;
T{ 5 CS2 -> }T
T{ 1 CS2 -> 10 }T
: CS3 CASE ENDCASE ;
T{ 1 2 CS3 -> 1 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
7 tests, 0 failed

=== CASE nested in an OF, and OF with a character, [CHAR] and an IF inside
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
: BODY ( xt n -- x1 .. xn ) SWAP 4+ SWAP 0 ?DO DUP @ SWAP 4+ LOOP DROP ;
: CS4 CASE 1 OF CASE 10 OF 110 ENDOF 20 OF 120 ENDOF 0 SWAP ENDCASE ENDOF 2 OF 2000 ENDOF ENDCASE ;
T{ 10 1 CS4 -> 110 }T
T{ 20 1 CS4 -> 120 }T
T{ 99 1 CS4 -> 0 }T
T{ 2 CS4 -> 2000 }T
T{ 5 CS4 -> }T
: CS5 CASE 'A' OF 1 ENDOF [CHAR] B OF DUP IF 2 ELSE 3 THEN NIP ENDOF DROP 0 ENDCASE ;
T{ 65 CS5 -> 1 }T
T{ 5 66 CS5 -> 2 }T
T{ 0 66 CS5 -> 3 }T
T{ 67 CS5 -> }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
9 tests, 0 failed

=== CFA> finds the header of an exact CFA, hidden ones included
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ ' DUP CFA> -> S" DUP" (FIND) }T
T{ ' DUP 4+ CFA> -> 0 }T
T{ ' DUP 1+ CFA> -> 0 }T
T{ 0 CFA> -> 0 }T
T{ ' DROP CFA> @ -> 0 }T
T{ ' SEE CFA> >CFA -> ' SEE }T
T{ :NONAME ; CFA> -> LATEST @ }T
: SAME 1 ;
' SAME CONSTANT OLD-XT
: SAME 2 ;
T{ ' SAME CFA> -> LATEST @ }T
T{ OLD-XT CFA> ' SAME CFA> = -> FALSE }T
T{ OLD-XT CFA> >CFA -> OLD-XT }T
T{ OLD-XT CFA> 4+ C@ -> 4 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
11 tests, 0 failed

=== SEE of colon definitions: branches, literals, EXIT, ['] and IMMEDIATE
--- stdin
: A2 DUP 0< IF NEGATE ELSE 1+ THEN ;
SEE A2
: EX 1 EXIT 2 ;
SEE EX
: NOP ;
SEE NOP
: TK ['] DUP 5 -5 0 ;
SEE TK
: IMM 1 ; IMMEDIATE
SEE IMM
: W2 1 ; :NONAME 2 ; DROP
SEE W2
HEX SEE A2 : HX FF -1 ; SEE HX DECIMAL
--- stdout
: A2 DUP 0< 0BRANCH ( 16 ) NEGATE BRANCH ( 8 ) 1+ ;
: EX 1 EXIT 2 ;
: NOP ;
: TK ['] DUP 5 -5 0 ;
: IMM IMMEDIATE 1 ;
: W2 1 ;
: A2 DUP 0< 0BRANCH ( 10 ) NEGATE BRANCH ( 8 ) 1+ ;
: HX FF -1 ;

=== SEE of primitives, of prelude words and of the built-in colon words
--- stdin
SEE DROP
SEE SYSCALL0
SEE IF
SEE HIDE
SEE >DFA
SEE QUIT
SEE NIP
SEE CR
--- stdout
: DROP ;
: SYSCALL0 ;
: IF IMMEDIATE ['] 0BRANCH , HERE 0 , ;
: HIDE WORD (FIND) HIDDEN ;
: >DFA >CFA 4+ ;
: QUIT LEAVE-SP LEAVE-SP ! QUIT ;
: NIP SWAP DROP ;
: CR '\n' EMIT ;

=== SEE of the CASE example
--- stdin
: CS CASE 1 OF 11 ENDOF 2 OF 22 ENDOF DUP 100 + ENDCASE ;
SEE CS
--- stdout
: CS 1 OVER = 0BRANCH ( 24 ) DROP 11 BRANCH ( 68 ) 2 OVER = 0BRANCH ( 24 ) 
DROP 22 BRANCH ( 24 ) DUP 100 + DROP ;

=== SEE breaks the line after the item that takes the count past 70
# Literals count 5, names their length plus 1, branches 17, ['] and a name
# the name's length plus 4, strings their length plus 5, EXIT 5.
--- stdin
: LB 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ;
SEE LB
: LBI IMMEDIATE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ;
SEE LBI
: L71 1 2 3 4 5 6 7 8 9 10 11 12 13 2DROP 1 ;
SEE L71
: LD DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP ;
SEE LD
: MIX BEGIN DUP 0> WHILE ['] SWAP DROP S" some text" 2DROP 1- EXIT REPEAT DROP 100 -7 ['] OVER EXECUTE ." done" ;
SEE MIX
--- stdout
: LB 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 
16 ;
: LBI IMMEDIATE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 
16 ;
: L71 1 2 3 4 5 6 7 8 9 10 11 12 13 2DROP 
1 ;
: LD DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP DUP 
;
: MIX DUP 0> 0BRANCH ( 56 ) ['] SWAP DROP S" some text" 2DROP 1- EXIT BRANCH ( -64 ) 
DROP 100 -7 ['] OVER EXECUTE S" done" TELL ;

=== SEE of SEE spans several lines
--- stdin
SEE SEE
--- stdout
: SEE WORD 2DUP (FIND) ?DUP 0= 0BRANCH ( 36 ) TELL SPACE 63 EMIT CR ABEND 
QUIT NIP NIP HERE LATEST @ 2 PICK OVER <> 0BRANCH ( 24 ) NIP DUP @ 
BRANCH ( -44 ) DROP SWAP ':' EMIT SPACE DUP ID. SPACE DUP ?IMMEDIATE 
0BRANCH ( 28 ) S" IMMEDIATE " TELL >DFA 0 LINELEN ! 2DUP - 0> 0BRANCH ( 840 ) 
DUP @ ['] LIT OVER = 0BRANCH ( 48 ) DROP 4+ DUP @ . 5 LINELEN +! BRANCH ( 704 ) 
['] LITSTRING OVER = 0BRANCH ( 120 ) DROP 83 EMIT '"' EMIT SPACE 4+ DUP 
@ DUP 5 + LINELEN +! SWAP 4+ SWAP 2DUP TELL '"' EMIT SPACE + ALIGNED 
4- BRANCH ( 564 ) ['] 0BRANCH OVER = 0BRANCH ( 88 ) DROP S" 0BRANCH ( " 
TELL 4+ DUP @ . S" ) " TELL 17 LINELEN +! BRANCH ( 456 ) ['] BRANCH 
OVER = 0BRANCH ( 88 ) DROP S" BRANCH ( " TELL 4+ DUP @ . S" ) " TELL 
17 LINELEN +! BRANCH ( 348 ) ['] ['] OVER = 0BRANCH ( 124 ) DROP S" ['] " 
TELL 4+ DUP @ DUP CFA> ?DUP 0BRANCH ( 24 ) NIP ID. SPACE BRANCH ( 24 ) 
. 0 WORDLEN ! WORDLEN @ 4+ LINELEN +! BRANCH ( 204 ) ['] EXIT OVER 
= 0BRANCH ( 72 ) DROP 2DUP 4+ <> 0BRANCH ( 40 ) S" EXIT " TELL 5 
LINELEN +! BRANCH ( 112 ) DUP CFA> ?DUP 0BRANCH ( 32 ) ID. SPACE WORDLEN 
@ 1+ BRANCH ( 52 ) S" ( " TELL DUP . S" ) " TELL 5 LINELEN +! DROP 
LINELEN @ 70 > 0BRANCH ( 24 ) CR 0 LINELEN ! 4+ BRANCH ( -852 ) 
2DROP ';' EMIT CR ;

=== SEE of CONSTANT, VALUE, VARIABLE, CREATE and DOES> words
# A cell that is no word's CFA prints as its value in parentheses.
--- stdin
42 CONSTANT C42 SEE C42
-3 VALUE VX SEE VX
VARIABLE VV 5 VV ! : NXT ; SEE VV
CREATE CW 1 , 2 , : NXT2 ; SEE CW
: KONST CREATE , DOES> @ ; SEE KONST
CREATE CW2 -3 , SEE CW2
: W1 1 ; 5 , SEE W1
--- stdout
: C42 42 ;
: VX -3 ;
: VV ( 0 ) ( 5 ) ;
: CW ( 0 ) ( 1 ) ( 2 ) ;
: KONST CREATE , DOES> @ ;
: CW2 ( 0 ) ( -3 ) ;
: W1 1 EXIT ( 5 ) ;

=== SEE of a DO loop prints the loop offset in parentheses and goes on
--- stdin
: DL 3 0 DO I . LOOP ;
SEE DL
DL
: TQ ['] DUP 1 ; 7 ' TQ 8 + !
SEE TQ
--- stdout
: DL 3 0 (DO) I . (LOOP) ( -12 ) ;
0 1 2 : TQ ['] 7 1 ;
