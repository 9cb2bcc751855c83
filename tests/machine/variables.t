The system variables (words that push the address of a cell) and the
constants. Words are looked up with FND, a colon word made of WORD and
(FIND), to reach their headers (WORD's buffer is reused by every parse, so the two
must run with no parse between them).

--- stdout-tail noeol
END OF FILE
Enter to continue...

=== the header-flag constants
--- stdin
VERSION F_IMMED F_HIDDEN F_LENMASK .S
--- stdout noeol
( {{VERSION}} 128 32 31 ) 

=== the access modes and open flags
--- stdin
O_RDONLY O_WRONLY O_RDWR O_CREAT O_EXCL O_TRUNC O_APPEND .S
--- stdout noeol
( 0 1 2 256 1024 512 8 ) 

=== the permission and seek constants and the buffer size
--- stdin
S_READ S_IWRITE S_IRDWR SEEK_SET SEEK_CUR SEEK_END BUFSIZE .S
--- stdout noeol
( 256 128 384 0 1 2 4096 ) 

=== O_RDWR, O_CREAT and O_TRUNC combine to 770
--- stdin
O_RDWR O_CREAT OR O_TRUNC OR S_READ S_IWRITE OR S_IRDWR = .S
--- stdout noeol
( 770 -1 ) 

=== BASE holds 10, STATE 0 and KEYFD 0 at the console
--- stdin
BASE @ STATE @ KEYFD @ .S
--- stdout noeol
( 10 0 0 ) 

=== the variables push eleven distinct addresses
--- stdin
STATE DP = STATE LATEST = DP LATEST = R0 S0 = BASE BUILT-IN = CURRKEY BUFFTOP = KEYFD _ENVIRON = STATE KEYFD = + + + + + + + .S
--- stdout noeol
( 0 ) 

=== a variable's cell can be written and read back
--- stdin
BASE @ 16 BASE ! BASE @ SWAP BASE ! BASE @ .S
--- stdout noeol
( 16 10 ) 

=== STATE reads 1 from an immediate word while a definition is compiled
--- stdin
: SS STATE @ .S DROP ; IMMEDIATE
: T SS ;
SS
--- stdout noeol
( 1 ) ( 0 ) 

=== STATE is 0 between [ and ] inside a definition and again after ;
--- stdin
: T [ STATE @ .S DROP ] ;
STATE @ .S
--- stdout noeol
( 0 ) ( 0 ) 

=== DP holds HERE: , advances it by one cell
--- stdin
DP @ 5 , DP @ SWAP - DP @ 4- @ .S
--- stdout noeol
( 4 5 ) 

=== LATEST holds the newest header, which starts at the old HERE
--- stdin
DP @ : T ; LATEST @ = .S
--- stdout noeol
( -1 ) 

=== BUILT-IN holds the header of SYSCALL0
--- stdin
BUILT-IN @ DUP 4+ C@ SWAP 5 + 8 TELL .S
--- stdout noeol
SYSCALL0( 8 ) 

=== BUILT-IN equals LATEST at the console and is not moved by new definitions
--- stdin
BUILT-IN @ LATEST @ = BUILT-IN @ : T ; BUILT-IN @ = LATEST @ BUILT-IN @ <> .S
--- stdout noeol
( -1 -1 -1 ) 

=== storing into BUILT-IN changes nothing else
--- stdin
: FND WORD (FIND) ;
0 BUILT-IN ! : T 65 EMIT ; T 1 2 + FND DUP 0<> .S
--- stdout noeol
A( 3 -1 ) 

=== CURRKEY points past the word just read, counted from KEYBUF
--- stdin
CURRKEY @ KEYBUF - .S
--- stdout noeol
( 10 ) 

=== BUFFTOP points past the newline of the current line
--- stdin
BUFFTOP @ KEYBUF - .S
--- stdout noeol
( 22 ) 

=== S0 holds the empty stack position and R0 the empty return stack
--- stdin
S0 @ DSP@ 4+ = RSP@ R0 @ = .S
--- stdout noeol
( -1 -1 ) 

=== _ENVIRON leads to the environment array of the S0 block
--- stdin
_ENVIRON @ @ S0 @ 8 + @ = .S
--- stdout noeol
( -1 ) 

=== the codeword of : is the value of DOCOL
--- stdin
: FND WORD (FIND) ;
FND : >CFA @ DOCOL = .S
--- stdout noeol
( -1 ) 

=== all five built-in colon words have DOCOL as their codeword
--- stdin
: FND WORD (FIND) ;
FND >DFA >CFA @ DOCOL = FND HIDE >CFA @ DOCOL = FND ; >CFA @ DOCOL = FND QUIT >CFA @ DOCOL = .S
--- stdout noeol
( -1 -1 -1 -1 ) 

=== a compiled colon word has DOCOL as its codeword
--- stdin
: T 1 ;
LATEST @ >CFA @ DOCOL = .S
--- stdout noeol
( -1 ) 

=== the value that : compiles after LIT is DOCOL
--- stdin
: FND WORD (FIND) ;
FND : >CFA DUP 12 + @ FND LIT >CFA = SWAP 16 + @ DOCOL = .S
--- stdout noeol
( -1 -1 ) 

=== a primitive's codeword is neither DOCOL nor DODOES
--- stdin
: FND WORD (FIND) ;
FND DUP >CFA @ DUP DOCOL <> SWAP DODOES <> DOCOL DODOES <> .S
--- stdout noeol
( -1 -1 -1 ) 

=== a word with DODOES as codeword and a zero does-cell pushes its data address
--- stdin
: HDR WORD HEADER, ;
HDR V DODOES , 0 , 42 ,
V @ V LATEST @ >CFA 8 + = LATEST @ >CFA @ DODOES = .S
--- stdout noeol
( 42 -1 -1 ) 

=== BUF is scratch memory free for programs
--- stdin
12345 BUF ! 7 BUF 4+ C! BUF @ BUF 4+ C@ .S
--- stdout noeol
( 12345 7 ) 

=== BUFSIZE and KEYBUF describe the input buffer the console line is in
--- stdin
CURRKEY @ KEYBUF - 0< BUFFTOP @ KEYBUF BUFSIZE + > OR .S
--- stdout noeol
( 0 ) 
