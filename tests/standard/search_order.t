The search order in the standard mode: word lists, shadowing, DEFINITIONS,
ONLY ALSO PREVIOUS, FIND against SEARCH-WORDLIST, MARKER and FORGET,
VOCABULARY, TRAVERSE-WORDLIST and the console's way back from an order
that has lost FORTH-WORDLIST. Run with --standard, and with --native too
(tests/CMakeLists.txt).

=== shadowing: the first word list of the order wins, at run time and when compiling
--- file t.fs
\ shadowing: the first word list of the order wins, then the next
wordlist constant w1  wordlist constant w2
: probe ( -- n ) 0 ;
w1 set-current : probe 1 ;  w2 set-current : probe 2 ;  forth-wordlist set-current
probe .  w1 >order probe .  w2 >order probe .  previous probe .  previous probe . cr
\ the order is searched at compile time, the word compiled stays
w2 >order : p2 probe ; previous p2 . probe . cr
\ GET-ORDER as SET-ORDER takes it, wid1 on top
w1 w2 forth-wordlist 3 set-order get-order . forth-wordlist = . w2 = . w1 = . cr
only get-order . forth-wordlist = . cr
--- args
/f:t.fs
--- stdout
0 1 2 1 0 
2 0 
3 -1 -1 -1 
1 -1 
--- status
0

=== DEFINITIONS into a new VOCABULARY: its words are found only while it is in the order
--- file t.fs
vocabulary v  also v definitions : helper 77 ; : dup 5 ; previous definitions
s" helper" forth-wordlist search-wordlist .
also v helper . 1 dup . . previous 1 dup . . cr
order cr also v order cr definitions order cr
words
previous helper
--- args
/f:t.fs
--- stdout
0 77 5 1 1 1 
FORTH FORTH     FORTH 
v FORTH FORTH     FORTH 
v FORTH FORTH     v 
dup helper 
--- stderr
t.fs:6: Undefined word: helper
--- status
0

=== the order starts with FORTH twice, so a VOCABULARY put first without ALSO still finds the standard words
--- file t.fs
get-order . forth-wordlist = . forth-wordlist = . cr
vocabulary tools  tools definitions
: tool ( -- n ) 42 ;
tool . cr
forth definitions
tool
--- args
/f:t.fs
--- stdout
2 -1 -1 
42 
--- stderr
t.fs:6: Undefined word: tool
--- status
0

=== FIND and SEARCH-WORDLIST agree on xts and immediacy; ', POSTPONE and SEE follow the order
--- file t.fs
wordlist constant w1
w1 set-current : imm 10 ; immediate : plain 20 ; forth-wordlist set-current
s" imm" w1 search-wordlist nip .  s" plain" w1 search-wordlist nip .  s" IMM" w1 search-wordlist nip .
c" imm" find nip .  w1 >order  c" imm" find nip .  c" plain" find nip . cr
s" imm" w1 search-wordlist drop c" imm" find drop = .  ' plain  s" plain" w1 search-wordlist drop = . cr
: t1 imm literal plain ; t1 . . cr
: t2 postpone imm ; : t3 [ t2 ] literal ; t3 . cr
see plain
previous
s" dup" w1 search-wordlist . cr
' plain
--- args
/f:t.fs
--- stdout
1 -1 1 0 1 -1 
-1 -1 
20 10 
10 
: plain 20 ;
0 
--- stderr
t.fs:11: Undefined word: plain
--- status
0

=== a MARKER brings back the order and the compilation word list; FORGET looks in the compilation word list
--- file t.fs
wordlist constant w1
marker m
w1 >order definitions : foo 1 ;
get-order . drop drop drop get-current w1 = .
m get-order . forth-wordlist = . drop get-current forth-wordlist = .
s" foo" w1 search-wordlist . cr
: fx 1 ;  w1 set-current : fy 2 ; forth-wordlist set-current
w1 >order forget fy
--- args
/f:t.fs
--- stdout
3 -1 2 -1 -1 0 
--- stderr
t.fs:8: Undefined word: fy
--- status
0

=== ONLY, ALSO, PREVIOUS, the order's limits, ENVIRONMENT?, a private word list as libraries make one
--- file t.fs
: empty-depth ( -- n ) 0 set-order get-order >r -1 set-order r> ;
empty-depth . only get-order . forth-wordlist = . also get-order . 2drop cr
: t ( xt -- n ) 0 set-order catch >r -1 set-order r> ; ' previous t .  ' also t .  ' definitions t . cr
: many ( -- n ) 17 0 do forth-wordlist loop 17 ['] set-order catch >r 18 0 do drop loop r> ; many . cr
s" WORDLISTS" environment? . . s" SEARCH-ORDER" environment? . . cr
wordlist constant private
get-current private set-current : helper 5 ; set-current
private >order : api helper 1+ ; previous
api .
s" forth-wordlist" forth-wordlist search-wordlist nip . cr
helper
--- args
/f:t.fs
--- stdout
0 1 -1 2 
-50 -50 -50 
-49 
-1 16 -1 -1 
6 -1 
--- stderr
t.fs:11: Undefined word: helper
--- status
0

=== TRAVERSE-WORDLIST, NAME>STRING, NAME>INTERPRET, NAME>COMPILE; WORDS lists the first word list
--- file t.fs
wordlist constant w
w set-current : one 1 ; : two 2 ; : three 3 ; forth-wordlist set-current
: count-nt ( n nt -- n+1 true ) drop 1+ true ;
0 ' count-nt w traverse-wordlist .
: show ( nt -- true ) name>string type space true ;
' show w traverse-wordlist cr
: first-only ( nt -- false ) name>string type false ;
' first-only w traverse-wordlist cr
: find-two ( 0 nt -- 0 true | nt false ) dup name>string s" two" compare if drop true else nip false then ;
0 ' find-two w traverse-wordlist name>interpret execute .
: c2 [ 0 ' find-two w traverse-wordlist name>compile execute ] ; c2 . cr
w >order words
--- args
/f:t.fs
--- stdout
3 three two one 
three
2 2 
three two one 
--- status
0

=== after an error at the console, an order without FORTH-WORDLIST gets it back, searched last
--- stdin
0 set-order
dup
get-order . forth-wordlist = .
wordlist 1 set-order 1 2 swap . .
get-order . drop forth-wordlist = .
--- stdout
 ok
1 -1  ok
2 -1  ok
--- stderr
stdin:2: Undefined word: dup
stdin:4: Undefined word: swap
--- status
0

=== CODE ... END-CODE with the ASSEMBLER words; ASSEMBLER and EDITOR name word lists of their own
--- file t.fs
code swap2 ( a b -- b a ) eax pop edx pop eax push edx push end-code
1 2 swap2 . . cr
code dup2 ( a -- a a ) inline dup end-code
: t 3 4 swap2 dup2 . . . ; t cr
order cr also assembler order cr previous
s" eax" forth-wordlist search-wordlist nip .  also editor get-order . drop forth-wordlist = . previous cr
: count-nt ( n nt -- n+1 true ) drop 1+ true ;
0 ' count-nt (editor-wid) traverse-wordlist .  0 ' count-nt (assembler-wid) traverse-wordlist . cr
--- args
/f:t.fs
--- stdout
1 2 
3 3 4 
FORTH FORTH     FORTH 
ASSEMBLER FORTH FORTH     FORTH 
1 3 -1 
0 12 
--- status
0

=== Tarnwick's own words of other names than the standard's give way to a program's in any list of the order; the standard's do not
--- file t.fs
vocabulary v  also v definitions
variable op  5 op !  : dup ( x -- x x ) 7 ;
also forth definitions get-order . drop drop drop drop cr
op @ .  1 dup . . cr
s" op" forth-wordlist search-wordlist nip .  s" tell" forth-wordlist search-wordlist nip . cr
--- args
/f:t.fs
--- stdout
4 
5 1 1 
-1 -1 
--- status
0

=== the compilation word list's own words: (CURRENT-HAS?) and (IN-CURRENT?), for a redefinition's warning
--- file t.fs
wordlist constant w  w set-current : mine ( -- ) ; forth-wordlist set-current
s" dup" (current-has?) .  s" mine" (current-has?) .  w set-current s" mine" (current-has?) .  s" DUP" (current-has?) . cr
w >order s" mine" (find-name) (in-current?) .  forth-wordlist set-current s" mine" (find-name) (in-current?) . cr
--- args
/f:t.fs
--- stdout
-1 0 -1 0 
-1 0 
--- status
0
