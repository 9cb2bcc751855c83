The machine-code words: NEXT, ;CODE, the register words, PUSH, POP,
RDTSC, the hidden =NEXT, (INLINE) and INLINE.

Copies made by INLINE are checked by running them: each code word %X is
INLINE X followed by ;CODE, and the tester compares what %X does with
what X itself does on the same input.

--- defaults tester.defaults

=== BASE is decimal after the assembler section
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
BASE @ . 10 .
--- stdout-head
Loading quiet.fs
--- stdout noeol
10 10 

=== a code word of INLINE OVER INLINE OVER behaves as 2DUP
--- stdin
: O2 INLINE OVER INLINE OVER ;CODE
T{ 1 2 O2 -> 1 2 1 2 }T
T{ -5 7 O2 -> -5 7 -5 7 }T
: T 10 20 O2 + + + ;
T{ T -> 60 }T
T{ ' O2 @ ' O2 4+ = -> -1 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== the body of a code word is the copied bytes, then NEXT, then HERE aligned
--- stdin
\ OVER's routine up to its NEXT, twice, then AD FF 20.
: LEN ( cfa -- n ) @ 0 BEGIN 2DUP + C@ 173 = 2 PICK 2 PICK + 1+ C@ 255 = AND 2 PICK 2 PICK + 2 + C@ 32 = AND NOT WHILE 1+ REPEAT NIP ;
: SAME ( a1 a2 n -- f ) TRUE SWAP 0 ?DO 2 PICK I + C@ 2 PICK I + C@ <> IF DROP FALSE THEN LOOP NIP NIP ;
' OVER LEN CONSTANT N
: O2 INLINE OVER INLINE OVER ;CODE
T{ HERE ' O2 4+ N 2* + 3 + ALIGNED = -> -1 }T
T{ N 0> -> -1 }T
T{ ' O2 4+ ' OVER @ N SAME -> -1 }T
T{ ' O2 4+ N + ' OVER @ N SAME -> -1 }T
T{ ' O2 4+ N 2* + C@ ' O2 4+ N 2* + 1+ C@ ' O2 4+ N 2* + 2 + C@ -> 173 255 32 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== INLINE copies of the stack words run as the words
--- stdin
: %DROP INLINE DROP ;CODE      T{ 1 2 %DROP -> 1 }T
: %SWAP INLINE SWAP ;CODE      T{ 1 2 %SWAP -> 2 1 }T
: %DUP INLINE DUP ;CODE        T{ 1 2 %DUP -> 1 2 2 }T
: %OVER INLINE OVER ;CODE      T{ 1 2 %OVER -> 1 2 1 }T
: %ROT INLINE ROT ;CODE        T{ 1 2 3 %ROT -> 1 2 3 ROT }T
                               T{ 1 2 3 %ROT -> 3 1 2 }T
: %-ROT INLINE -ROT ;CODE      T{ 1 2 3 %-ROT -> 2 3 1 }T
: %2DROP INLINE 2DROP ;CODE    T{ 1 2 3 %2DROP -> 1 }T
: %2DUP INLINE 2DUP ;CODE      T{ 1 2 %2DUP -> 1 2 1 2 }T
: %2SWAP INLINE 2SWAP ;CODE    T{ 1 2 3 4 %2SWAP -> 3 4 1 2 }T
: %?DUP INLINE ?DUP ;CODE      T{ 0 %?DUP -> 0 }T
                               T{ 5 %?DUP -> 5 5 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== INLINE copies of the arithmetic words run as the words, wrapping as they do
--- stdin
: %1+ INLINE 1+ ;CODE          T{ -1 %1+ -> 0 }T
: %1- INLINE 1- ;CODE          T{ 0 %1- -> -1 }T
: %4+ INLINE 4+ ;CODE          T{ 10 %4+ -> 14 }T
: %4- INLINE 4- ;CODE          T{ 10 %4- -> 6 }T
: %+ INLINE + ;CODE            T{ 2147483647 1 %+ -> -2147483648 }T
: %- INLINE - ;CODE            T{ 3 10 %- -> -7 }T
: %* INLINE * ;CODE            T{ -6 7 %* -> -42 }T
: %/MOD INLINE /MOD ;CODE      T{ -7 2 %/MOD -> -7 2 /MOD }T
                               T{ 7 -3 %/MOD -> 1 -2 }T
: %U/MOD INLINE U/MOD ;CODE    T{ -1 16 %U/MOD -> 15 268435455 }T
: %2* INLINE 2* ;CODE          T{ -1073741825 %2* -> 2147483646 }T
: %2/ INLINE 2/ ;CODE          T{ -7 %2/ -> -4 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== INLINE copies of the comparisons give the words' flags
--- stdin
: %= INLINE = ;CODE            T{ 4 4 %= 4 5 %= -> -1 0 }T
: %<> INLINE <> ;CODE          T{ 4 4 %<> 4 5 %<> -> 0 -1 }T
: %< INLINE < ;CODE            T{ -1 0 %< 0 -1 %< 3 3 %< -> -1 0 0 }T
: %> INLINE > ;CODE            T{ -1 0 %> 0 -1 %> 3 3 %> -> 0 -1 0 }T
: %<= INLINE <= ;CODE          T{ -1 0 %<= 0 -1 %<= 3 3 %<= -> -1 0 -1 }T
: %>= INLINE >= ;CODE          T{ -1 0 %>= 0 -1 %>= 3 3 %>= -> 0 -1 -1 }T
: %0= INLINE 0= ;CODE          T{ 0 %0= 7 %0= -> -1 0 }T
: %0<> INLINE 0<> ;CODE        T{ 0 %0<> 7 %0<> -> 0 -1 }T
: %0< INLINE 0< ;CODE          T{ -3 %0< 0 %0< 3 %0< -> -1 0 0 }T
: %0> INLINE 0> ;CODE          T{ -3 %0> 0 %0> 3 %0> -> 0 0 -1 }T
: %0<= INLINE 0<= ;CODE        T{ -3 %0<= 0 %0<= 3 %0<= -> -1 -1 0 }T
: %0>= INLINE 0>= ;CODE        T{ -3 %0>= 0 %0>= 3 %0>= -> 0 -1 -1 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== INLINE copies of the logic words run as the words
--- stdin
: %AND INLINE AND ;CODE        T{ 12 10 %AND -> 8 }T
: %OR INLINE OR ;CODE          T{ 12 10 %OR -> 14 }T
: %XOR INLINE XOR ;CODE        T{ 12 10 %XOR -> 6 }T
: %INVERT INLINE INVERT ;CODE  T{ 0 %INVERT -> -1 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== INLINE copies of the memory and return-stack words run as the words
--- stdin
VARIABLE V  CREATE B 8 ALLOT
: %! INLINE ! ;CODE            T{ 77 V %! V @ -> 77 }T
: %@ INLINE @ ;CODE            T{ 88 V ! V %@ -> 88 }T
: %+! INLINE +! ;CODE          T{ 10 V ! 5 V %+! V @ -> 15 }T
: %-! INLINE -! ;CODE          T{ 10 V ! 3 V %-! V @ -> 7 }T
: %C! INLINE C! ;CODE          T{ 0 V ! 511 V %C! V @ -> 255 }T
: %C@ INLINE C@ ;CODE          T{ -1 V ! V %C@ -> 255 }T
: %C@C! INLINE C@C! ;CODE      T{ 65 V C! V B %C@C! B C@ -> V 1+ B 1+ 65 }T
: %CMOVE INLINE CMOVE ;CODE    T{ 1684234849 V ! V B 4 %CMOVE B @ -> 1684234849 }T
: %>R INLINE >R ;CODE          : T1 5 %>R 6 R> ;     T{ T1 -> 6 5 }T
: %R> INLINE R> ;CODE          : T2 5 >R 6 %R> ;     T{ T2 -> 6 5 }T
: %RDROP INLINE RDROP ;CODE    : T3 1 >R 2 >R %RDROP R> ;   T{ T3 -> 1 }T
: %RSP@ INLINE RSP@ ;CODE      : T4 RSP@ %RSP@ ;     T{ T4 = -> -1 }T
: %RSP! INLINE RSP! ;CODE      : T5 RSP@ DUP 1 >R 2 >R %RSP! RSP@ ;   T{ T5 = -> -1 }T
: %DSP@ INLINE DSP@ ;CODE      T{ %DSP@ DSP@ 4+ = -> -1 }T
: %DSP! INLINE DSP! ;CODE      T{ 1 2 3 DSP@ 4+ %DSP! -> 1 2 }T
: %EXIT INLINE EXIT ;CODE      : T6 1 %EXIT 2 ;      T{ T6 -> 1 }T
T-SUMMARY
1 2 3
: %DROPALL INLINE DROPALL ;CODE  %DROPALL DEPTH .
--- stdout noeol
16 tests, 0 failed
0 

=== INLINE copies of (DO) I J and UNLOOP keep the loop parameters right
--- stdin
: %(DO) INLINE (DO) ;CODE
: %I INLINE I ;CODE
: %J INLINE J ;CODE
: %UNLOOP INLINE UNLOOP ;CODE
: T1 10 3 %(DO) I UNLOOP ;                 T{ T1 -> 3 }T
: T2 10 3 (DO) %I UNLOOP ;                 T{ T2 -> 3 }T
: T3 RSP@ 10 3 (DO) %UNLOOP RSP@ = ;       T{ T3 -> -1 }T
: T4 7 8 (DO) 5 6 (DO) %J %I UNLOOP UNLOOP ;   T{ T4 -> 8 6 }T
: T5 0 5 0 DO %I + LOOP ;                  T{ T5 -> 10 }T
: T6 3 1 DO 3 1 DO %J 10 * %I + LOOP LOOP ;    T{ T6 -> 11 12 21 22 }T
: DOI INLINE (DO) INLINE I INLINE UNLOOP ;CODE
: T7 RSP@ 10 4 DOI SWAP RSP@ = ;           T{ T7 -> 4 -1 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== INLINE copies of the system variables push their addresses, STATE's read as STATE
--- stdin
: %STATE INLINE STATE ;CODE          T{ %STATE -> STATE }T
: %DP INLINE DP ;CODE                T{ %DP -> DP }T
: %LATEST INLINE LATEST ;CODE        T{ %LATEST -> LATEST }T
: %R0 INLINE R0 ;CODE                T{ %R0 -> R0 }T
: %S0 INLINE S0 ;CODE                T{ %S0 -> S0 }T
: %BASE INLINE BASE ;CODE            T{ %BASE -> BASE }T
: %BUILT-IN INLINE BUILT-IN ;CODE    T{ %BUILT-IN -> BUILT-IN }T
: %CURRKEY INLINE CURRKEY ;CODE      T{ %CURRKEY -> CURRKEY }T
: %BUFFTOP INLINE BUFFTOP ;CODE      T{ %BUFFTOP -> BUFFTOP }T
: %KEYFD INLINE KEYFD ;CODE          T{ %KEYFD -> KEYFD }T
: %_ENVIRON INLINE _ENVIRON ;CODE    T{ %_ENVIRON -> _ENVIRON }T
: T1 [ ] %STATE @ ;                  T{ T1 -> 0 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== INLINE copies of the constants push their values: VERSION, DOCOL, DODOES, the header flags, the file flags and origins, the buffers
--- stdin
: %VERSION INLINE VERSION ;CODE      T{ %VERSION -> VERSION }T
: %DOCOL INLINE DOCOL ;CODE          T{ %DOCOL -> DOCOL }T
: %DODOES INLINE DODOES ;CODE        T{ %DODOES -> DODOES }T
: %F_IMMED INLINE F_IMMED ;CODE      T{ %F_IMMED -> 128 }T
: %F_HIDDEN INLINE F_HIDDEN ;CODE    T{ %F_HIDDEN -> 32 }T
: %F_LENMASK INLINE F_LENMASK ;CODE  T{ %F_LENMASK -> 31 }T
: %O_RDONLY INLINE O_RDONLY ;CODE    T{ %O_RDONLY -> 0 }T
: %O_WRONLY INLINE O_WRONLY ;CODE    T{ %O_WRONLY -> 1 }T
: %O_RDWR INLINE O_RDWR ;CODE        T{ %O_RDWR -> 2 }T
: %O_CREAT INLINE O_CREAT ;CODE      T{ %O_CREAT -> 256 }T
: %O_EXCL INLINE O_EXCL ;CODE        T{ %O_EXCL -> 1024 }T
: %O_TRUNC INLINE O_TRUNC ;CODE      T{ %O_TRUNC -> 512 }T
: %O_APPEND INLINE O_APPEND ;CODE    T{ %O_APPEND -> 8 }T
: %S_READ INLINE S_READ ;CODE        T{ %S_READ -> 256 }T
: %S_IWRITE INLINE S_IWRITE ;CODE    T{ %S_IWRITE -> 128 }T
: %S_IRDWR INLINE S_IRDWR ;CODE      T{ %S_IRDWR -> 384 }T
: %SEEK_SET INLINE SEEK_SET ;CODE    T{ %SEEK_SET -> 0 }T
: %SEEK_CUR INLINE SEEK_CUR ;CODE    T{ %SEEK_CUR -> 1 }T
: %SEEK_END INLINE SEEK_END ;CODE    T{ %SEEK_END -> 2 }T
: %BUFSIZE INLINE BUFSIZE ;CODE      T{ %BUFSIZE -> 4096 }T
: %BUF INLINE BUF ;CODE              T{ %BUF -> BUF }T
: %KEYBUF INLINE KEYBUF ;CODE        T{ %KEYBUF -> KEYBUF }T
T-SUMMARY
--- stdout
22 tests, 0 failed

=== INLINE copies of the service handles push the handles
--- stdin
: %SYS_BRK INLINE SYS_BRK ;CODE          T{ %SYS_BRK -> SYS_BRK }T
: %SYS_EXIT INLINE SYS_EXIT ;CODE        T{ %SYS_EXIT -> SYS_EXIT }T
: %SYS_OPEN INLINE SYS_OPEN ;CODE        T{ %SYS_OPEN -> SYS_OPEN }T
: %SYS_CLOSE INLINE SYS_CLOSE ;CODE      T{ %SYS_CLOSE -> SYS_CLOSE }T
: %SYS_READ INLINE SYS_READ ;CODE        T{ %SYS_READ -> SYS_READ }T
: %SYS_WRITE INLINE SYS_WRITE ;CODE      T{ %SYS_WRITE -> SYS_WRITE }T
: %SYS_CREAT INLINE SYS_CREAT ;CODE      T{ %SYS_CREAT -> SYS_CREAT }T
: %SYS_LSEEK INLINE SYS_LSEEK ;CODE      T{ %SYS_LSEEK -> SYS_LSEEK }T
: %SYS_GETENV INLINE SYS_GETENV ;CODE    T{ %SYS_GETENV -> SYS_GETENV }T
: %SYS_MALLOC INLINE SYS_MALLOC ;CODE    T{ %SYS_MALLOC -> SYS_MALLOC }T
: %SYS_FREE INLINE SYS_FREE ;CODE        T{ %SYS_FREE -> SYS_FREE }T
: %SYS_REALLOC INLINE SYS_REALLOC ;CODE  T{ %SYS_REALLOC -> SYS_REALLOC }T
: %SYS_MEMSET INLINE SYS_MEMSET ;CODE    T{ %SYS_MEMSET -> SYS_MEMSET }T
: %SYS_MEMMOVE INLINE SYS_MEMMOVE ;CODE  T{ %SYS_MEMMOVE -> SYS_MEMMOVE }T
T-SUMMARY
--- stdout
14 tests, 0 failed

=== INLINE copies of the SYSCALL words call the services, also inside a colon word that goes on after the call
--- stdin
: %SYSCALL0 INLINE SYSCALL0 ;CODE        T{ SYS_BRK %SYSCALL0 -> GET-BRK }T
: %SYSCALL1 INLINE SYSCALL1 ;CODE        T{ 9 0 SYS_BRK %SYSCALL1 -> 9 GET-BRK }T
: %SYSCALL2 INLINE SYSCALL2 ;CODE        T{ 16 0 SYS_REALLOC %SYSCALL2 DUP 0<> SWAP SYS_FREE SYSCALL1 DROP -> -1 }T
: %SYSCALL3 INLINE SYSCALL3 ;CODE        T{ 0 BUF ! 3 65 BUF SYS_MEMSET %SYSCALL3 BUF @ -> BUF 4276545 }T
\ A write through a copied SYSCALL3 inside a colon word, which goes on after it.
: HI S" hi " SWAP 1 SYS_WRITE %SYSCALL3 DROP 7 ;
T{ HI -> 7 }T
: BRK INLINE SYS_BRK INLINE SYSCALL0 ;CODE   T{ BRK -> GET-BRK }T
T-SUMMARY
--- stdout
hi 6 tests, 0 failed

=== INLINE copies of [ ] IMMEDIATE HIDDEN and HEADER, do what the words do
--- stdin
: %HIDDEN INLINE HIDDEN ;CODE
: %[ INLINE [ ;CODE
: %] INLINE ] ;CODE
: %IMMEDIATE INLINE IMMEDIATE ;CODE
: %HEADER, INLINE HEADER, ;CODE
: FOO 7 ;
T{ LATEST @ %HIDDEN S" FOO" (FIND) -> 0 }T
T{ LATEST @ %HIDDEN S" FOO" (FIND) LATEST @ = -> -1 }T
: T1 %] STATE @ %[ STATE @ ;
T{ T1 -> 1 0 }T
T{ LATEST @ ?IMMEDIATE %IMMEDIATE LATEST @ ?IMMEDIATE 0<> %IMMEDIATE LATEST @ ?IMMEDIATE -> 0 -1 0 }T
: NM S" BAR" ;
T{ NM %HEADER, DOCOL , ' LIT , 9 , ' EXIT , BAR -> 9 }T
T{ S" BAR" (FIND) >CFA ' BAR = -> -1 }T
T-SUMMARY
--- stdout
6 tests, 0 failed

=== several copied routines in one code word run one after another
--- stdin
: SQ INLINE DUP INLINE * ;CODE                 T{ 7 SQ -> 49 }T
: SUMSQ INLINE DUP INLINE * INLINE SWAP INLINE DUP INLINE * INLINE + ;CODE
T{ 3 4 SUMSQ -> 25 }T
: FETCH+ INLINE SWAP INLINE @ INLINE + ;CODE   VARIABLE V 40 V !
T{ V 2 FETCH+ -> 42 }T
: T 1 SQ 2 SQ 3 SUMSQ ;                        T{ T -> 1 25 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== INLINE copies a code word made with ;CODE, such as RDTSC
--- stdin
: A INLINE SWAP ;CODE
: B INLINE A INLINE A ;CODE
T{ 1 2 B -> 1 2 }T
T{ 1 2 A -> 2 1 }T
: MYTSC INLINE RDTSC ;CODE
T{ MYTSC 2DROP -> }T
T{ ' MYTSC 4+ @ -> 1380987151 }T
: NOTHING ;CODE
: N2 INLINE NOTHING INLINE DUP ;CODE
T{ 4 N2 -> 4 4 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== code words written with PUSH and POP run their instructions
--- stdin
: MYSWAP EAX POP EBX POP EAX PUSH EBX PUSH ;CODE     T{ 1 2 MYSWAP -> 2 1 }T
: MYDROP ECX POP ;CODE                               T{ 1 2 MYDROP -> 1 }T
: MYDUP EDX POP EDX PUSH EDX PUSH ;CODE              T{ 5 MYDUP -> 5 5 }T
: UNDER EDI POP INLINE DUP EDI PUSH ;CODE            T{ 1 2 UNDER -> 1 1 2 }T
: T 3 MYDUP MYSWAP MYDROP 4 ;                        T{ T -> 3 4 }T
T-SUMMARY
--- stdout
5 tests, 0 failed

=== the register words push 0 to 7 and, with the assembler words, are immediate
--- stdin
T{ EAX ECX EDX EBX ESP EBP ESI EDI -> 0 1 2 3 4 5 6 7 }T
: IMM? ( "name" -- flag ) WORD (FIND) ?IMMEDIATE 0<> ;
T{ IMM? EAX IMM? ECX IMM? EDX IMM? EBX -> -1 -1 -1 -1 }T
T{ IMM? ESP IMM? EBP IMM? ESI IMM? EDI -> -1 -1 -1 -1 }T
T{ IMM? NEXT IMM? ;CODE IMM? PUSH IMM? POP IMM? RDTSC IMM? INLINE -> -1 -1 -1 -1 0 -1 }T
T{ IMM? (INLINE) -> 0 }T
\ Compiling, a register word pushes its number and compiles nothing.
T{ : R2 EDX ; -> 2 }T
T{ ' R2 4+ @ ' EXIT = -> -1 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== NEXT PUSH and POP append their bytes at HERE when interpreting
--- stdin
T{ HERE NEXT HERE OVER - SWAP DUP C@ SWAP DUP 1+ C@ SWAP 2 + C@ -> 3 173 255 32 }T
T{ HERE EAX PUSH HERE OVER - SWAP C@ -> 1 80 }T
T{ HERE EAX PUSH EDI POP ESI PUSH EBP POP HERE OVER - SWAP @ -> 4 1565941584 }T
T{ HERE EBX POP ECX PUSH HERE OVER - SWAP DUP C@ SWAP 1+ C@ -> 2 91 81 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== ;CODE makes the word visible, points its codeword at its body and aligns HERE
--- stdin
: NOP ;CODE
T{ STATE @ -> 0 }T
T{ S" NOP" (FIND) LATEST @ = -> -1 }T
T{ LATEST @ ?HIDDEN -> 0 }T
T{ ' NOP @ ' NOP 4+ = -> -1 }T
T{ ' NOP 4+ C@ ' NOP 5 + C@ ' NOP 6 + C@ -> 173 255 32 }T
T{ HERE ' NOP - -> 8 }T
T{ 1 2 NOP -> 1 2 }T
: ODD EAX POP EAX PUSH ;CODE
T{ HERE ' ODD - -> 12 }T
T{ ' ODD 4+ @ 16777215 AND -> 11358296 }T
T{ 5 ODD -> 5 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== the code word RDTSC is 0F 31 50 52 and NEXT and pushes the counter halves
--- stdin
T{ ' RDTSC @ ' RDTSC 4+ = -> -1 }T
T{ ' RDTSC 4+ @ -> 1380987151 }T
T{ ' RDTSC 8 + C@ ' RDTSC 9 + C@ ' RDTSC 10 + C@ -> 173 255 32 }T
T{ S" RDTSC" (FIND) ?IMMEDIATE -> 0 }T
T{ RDTSC 2DROP -> }T
\ The counter goes forward: the high halves do not fall, and with equal
\ high halves the low half grows.
: LATER? ( l1 h1 l2 h2 -- flag )
    -ROT 2DUP = IF 2DROP - 0< ELSE > NIP NIP THEN ;
T{ RDTSC RDTSC LATER? -> -1 }T
: WAIT 1000 0 DO LOOP ;
T{ RDTSC WAIT RDTSC LATER? -> -1 }T
T-SUMMARY
--- stdout
7 tests, 0 failed

=== =NEXT cannot be found by name while (INLINE) still uses it
--- stdin
T{ S" =NEXT" (FIND) -> 0 }T
\ (INLINE)'s body is @ DUP =NEXT ...; the third cell is =NEXT's CFA.
T{ ' (INLINE) 12 + @ CFA> DUP ?HIDDEN 0<> SWAP 4+ C@ F_LENMASK AND -> -1 5 }T
: %DUP [ ' DUP (INLINE) ] ;CODE
T{ 5 %DUP -> 5 5 }T
: %SWAP [ ' SWAP (INLINE) ] ;CODE
T{ 1 2 %SWAP -> 2 1 }T
T-SUMMARY
' =NEXT
--- stdout
4 tests, 0 failed
=NEXT ?

=== (INLINE) and INLINE append a routine's bytes up to its first NEXT
--- stdin
: NEXT? ( addr -- f ) DUP C@ 173 = OVER 1+ C@ 255 = AND SWAP 2 + C@ 32 = AND ;
: LEN ( cfa -- n ) @ 0 BEGIN 2DUP + NEXT? NOT WHILE 1+ REPEAT NIP ;
: SAME ( a1 a2 n -- f ) TRUE SWAP 0 ?DO 2 PICK I + C@ 2 PICK I + C@ <> IF DROP FALSE THEN LOOP NIP NIP ;
VARIABLE H
T{ HERE H ! ' ROT (INLINE) HERE H @ - -> ' ROT LEN }T
T{ H @ ' ROT @ ' ROT LEN SAME -> -1 }T
T{ HERE H ! INLINE U/MOD HERE H @ - -> ' U/MOD LEN }T
T{ H @ ' U/MOD @ ' U/MOD LEN SAME -> -1 }T
T{ HERE H ! INLINE CMOVE HERE H @ - -> ' CMOVE LEN }T
T{ H @ ' CMOVE @ ' CMOVE LEN SAME -> -1 }T
T{ HERE H ! INLINE SYSCALL3 HERE H @ - -> ' SYSCALL3 LEN }T
T{ H @ ' SYSCALL3 @ ' SYSCALL3 LEN SAME -> -1 }T
T-SUMMARY
--- stdout
8 tests, 0 failed

=== INLINE of a colon word prints Cannot INLINE FORTH words and aborts, the stack as before
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: SQUARE DUP * ;
7 CONSTANT SEVEN  8 VALUE EIGHT
1 2 INLINE TUCK .S
INLINE SQUARE DEPTH .
INLINE SEVEN DEPTH .
INLINE EIGHT DEPTH .
INLINE >DFA DEPTH .
INLINE HIDE DEPTH .
INLINE : DEPTH .
INLINE ; DEPTH .
INLINE QUIT DEPTH .
INLINE CATCH DEPTH .
INLINE INLINE DEPTH .
HERE INLINE SQUARE HERE = .
--- stdout-head
Loading quiet.fs
--- stdout noeol
Cannot INLINE FORTH words
ABORTED
( 1 2 ) Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
2 Cannot INLINE FORTH words
ABORTED
-1 

=== INLINE refuses the words whose code cannot be copied, naming each
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
CREATE CR-WORD  VARIABLE VAR-WORD  : MAKER CREATE , DOES> @ ;  5 MAKER DOES-WORD
7 INLINE EXECUTE .
7 INLINE LIT .
7 INLINE ['] .
7 INLINE BRANCH .
7 INLINE 0BRANCH .
7 INLINE LITSTRING .
7 INLINE (LOOP) .
7 INLINE (+LOOP) .
7 INLINE KEY .
7 INLINE EMIT .
7 INLINE WORD .
7 INLINE NUMBER .
7 INLINE (FIND) .
7 INLINE >CFA .
7 INLINE , .
7 INLINE CHAR .
7 INLINE TELL .
7 INLINE ABEND .
7 INLINE INTERPRET .
7 INLINE BYE .
7 INLINE CR-WORD .
7 INLINE VAR-WORD .
7 INLINE DOES-WORD .
7 INLINE FILEARG .
7 INLINE LEAVE-SP .
HERE INLINE EXECUTE HERE = .
--- stdout-head
Loading quiet.fs
--- stdout noeol
Cannot INLINE EXECUTE
ABORTED
7 Cannot INLINE LIT
ABORTED
7 Cannot INLINE [']
ABORTED
7 Cannot INLINE BRANCH
ABORTED
7 Cannot INLINE 0BRANCH
ABORTED
7 Cannot INLINE LITSTRING
ABORTED
7 Cannot INLINE (LOOP)
ABORTED
7 Cannot INLINE (+LOOP)
ABORTED
7 Cannot INLINE KEY
ABORTED
7 Cannot INLINE EMIT
ABORTED
7 Cannot INLINE WORD
ABORTED
7 Cannot INLINE NUMBER
ABORTED
7 Cannot INLINE (FIND)
ABORTED
7 Cannot INLINE >CFA
ABORTED
7 Cannot INLINE ,
ABORTED
7 Cannot INLINE CHAR
ABORTED
7 Cannot INLINE TELL
ABORTED
7 Cannot INLINE ABEND
ABORTED
7 Cannot INLINE INTERPRET
ABORTED
7 Cannot INLINE BYE
ABORTED
7 Cannot INLINE CR-WORD
ABORTED
7 Cannot INLINE VAR-WORD
ABORTED
7 Cannot INLINE DOES-WORD
ABORTED
7 Cannot INLINE FILEARG
ABORTED
7 Cannot INLINE LEAVE-SP
ABORTED
7 Cannot INLINE EXECUTE
ABORTED
-1 

=== a refusal inside a code definition leaves it unfinished, hidden and compiling
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: .STATE STATE @ . ; IMMEDIATE
: BAD1 INLINE DUP INLINE EXECUTE
.STATE [ LATEST @ ID. SPACE LATEST @ ?HIDDEN 0<> . S" BAD1" (FIND) .
: BAD2 INLINE DUP INLINE TUCK
.STATE [ LATEST @ ID. SPACE LATEST @ ?HIDDEN 0<> . S" BAD2" (FIND) .
--- stdout-head
Loading quiet.fs
--- stdout noeol
Cannot INLINE EXECUTE
ABORTED
1 BAD1 -1 0 Cannot INLINE FORTH words
ABORTED
1 BAD2 -1 0 

=== INLINE of an unknown name prints it with ? and drops the rest of the line
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
1 2 INLINE NOSUCHWORD 3 .S
.S
HERE INLINE NOPE HERE = .
HERE = .
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCHWORD ?
( 1 2 ) NOPE ?
-1 

=== INLINE of an unknown name inside a definition keeps compiling it
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: .STATE STATE @ . ; IMMEDIATE
: BAD INLINE NOSUCHWORD ;CODE 5 .
.STATE ;
--- stdout-head
Loading quiet.fs
--- stdout noeol
NOSUCHWORD ?
1 

=== INLINE of an unknown name in a loaded file drops the rest of that chunk
--- file a.fs
1 . INLINE NOSUCHWORD 2 .
3 .
--- file b.fs
4 .
--- args
/f:a.fs
/f:b.fs
--- stdin
5 .
--- stdout-head
Loading a.fs
--- stdout noeol
1 NOSUCHWORD ?
Loading b.fs
4 5 
