\ Tarnwick standard library: the keyboard events of FACILITY EXT. EKEY
\ takes KEY's characters and turns the escape sequences a terminal sends
\ for the cursor, editing and function keys into the K- values (gforth's),
\ with the masks of the Shift, Ctrl and Alt keys held with them, and the
\ bytes of a UTF-8 character into its code point.

: K-LEFT ( -- u ) $80000000 ;
: K-RIGHT ( -- u ) $80000001 ;
: K-UP ( -- u ) $80000002 ;
: K-DOWN ( -- u ) $80000003 ;
: K-HOME ( -- u ) $80000004 ;
: K-END ( -- u ) $80000005 ;
: K-PRIOR ( -- u ) $80000006 ;
: K-NEXT ( -- u ) $80000007 ;
: K-INSERT ( -- u ) $80000008 ;
: K-DELETE ( -- u ) $80000009 ;
: K-F1 ( -- u ) $8000000A ;
: K-F2 ( -- u ) $8000000B ;
: K-F3 ( -- u ) $8000000C ;
: K-F4 ( -- u ) $8000000D ;
: K-F5 ( -- u ) $8000000E ;
: K-F6 ( -- u ) $8000000F ;
: K-F7 ( -- u ) $80000010 ;
: K-F8 ( -- u ) $80000011 ;
: K-F9 ( -- u ) $80000012 ;
: K-F10 ( -- u ) $80000013 ;
: K-F11 ( -- u ) $80000014 ;
: K-F12 ( -- u ) $80000015 ;
: K-SHIFT-MASK ( -- u ) $40000000 ;
: K-CTRL-MASK ( -- u ) $20000000 ;
: K-ALT-MASK ( -- u ) $10000000 ;

\ A character read ahead that belongs to the next event, or -1.
VARIABLE (EKEY-BACK)  -1 (EKEY-BACK) !
: (EKEY-CHAR) ( -- char ) (EKEY-BACK) @ DUP 0< IF DROP KEY ELSE -1 (EKEY-BACK) ! THEN ;
: (TERMINAL?) ( -- flag ) 5 (FILE-OP) ;
\ ACCEPT shows the characters it takes, as the standard has it: on a
\ terminal the line editor shows them, else they are typed here with a
\ blank after them, as gforth does. Its input ends at the end of the
\ line: the rest of a line longer than n is dropped. The rest of a line
\ that KEY took characters of comes first.
CREATE (LINE-REST) 256 ALLOT
: (DROP-LINE-REST) ( -- ) BEGIN 256 (LINE-REST) (HOST-CONSOLE-LINE) SYSCALL2 256 < UNTIL ;
: (ACCEPT-KEYS) ( addr n -- n' )
    (KEY-LEN) @ 1- (KEY-POS) @ - MIN >R
    (KEY-LINE) (KEY-POS) @ + SWAP R@ MOVE  (KEY-LEN) @ (KEY-POS) !  R> ;
: (ACCEPT-LINE) ( addr n -- n' | -1 )
    DUP >R SWAP (HOST-CONSOLE-LINE) SYSCALL2
    DUP R> = OVER 0> AND IF (DROP-LINE-REST) THEN ;
: ACCEPT ( addr n -- n' )
    OVER >R (KEY-POS) @ (KEY-LEN) @ < IF (ACCEPT-KEYS) ELSE
        (ACCEPT-LINE) DUP 0< IF RDROP DROP 0 EXIT THEN
        (TERMINAL?) IF RDROP EXIT THEN
    THEN R> OVER TYPE SPACE ;
\ Whether the next character of a sequence is there: at once from a line
\ read ahead; on a terminal, within 50 milliseconds, as a terminal sends
\ a sequence's characters together.
: (EKEY-MORE?) ( -- flag )
    (EKEY-BACK) @ 0< 0= IF TRUE EXIT THEN
    (KEY-POS) @ (KEY-LEN) @ < IF TRUE EXIT THEN
    (TERMINAL?) 0= IF FALSE EXIT THEN
    5 0 DO KEY? IF TRUE UNLOOP EXIT THEN 10 MS LOOP FALSE ;

\ ESC [ p1 ; p2 final: the last two numbers and the final character, 0
\ when the sequence breaks off.
VARIABLE (CSI-P1)
VARIABLE (CSI-P2)
: (CSI-DIGIT) ( addr char -- addr ) [CHAR] 0 - OVER @ 10 * + OVER ! ;
: (CSI-PARAMS) ( -- final | 0 )
    0 (CSI-P1) ! 0 (CSI-P2) ! (CSI-P1)
    BEGIN (EKEY-MORE?) WHILE (EKEY-CHAR)
        DUP [CHAR] 0 [CHAR] 9 1+ WITHIN IF (CSI-DIGIT) ELSE
        DUP [CHAR] ; = IF 2DROP 0 (CSI-P2) ! (CSI-P2) ELSE NIP EXIT THEN THEN
    REPEAT DROP 0 ;
\ The second number is 1 plus the sum of Shift 1, Alt 2 and Ctrl 4.
: (MODIFIERS) ( m -- mask )
    1- 0 MAX >R 0
    R@ 1 AND IF K-SHIFT-MASK OR THEN
    R@ 2 AND IF K-ALT-MASK OR THEN
    R> 4 AND IF K-CTRL-MASK OR THEN ;
\ ESC [ n ~ for n from 0 to 24 (xterm's, rxvt's and the Linux console's).
CREATE (TILDE-KEYS)
    0 , K-HOME , K-INSERT , K-DELETE , K-END , K-PRIOR , K-NEXT , K-HOME , K-END , 0 , 0 ,
    K-F1 , K-F2 , K-F3 , K-F4 , K-F5 , 0 , K-F6 , K-F7 , K-F8 , K-F9 , K-F10 , 0 , K-F11 , K-F12 ,
: (TILDE-KEY) ( n -- u | 0 ) DUP 25 U< IF CELLS (TILDE-KEYS) + @ ELSE DROP 0 THEN ;
\ The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
: (CONSOLE-F-KEY) ( -- u | 0 )
    (EKEY-MORE?) 0= IF 0 EXIT THEN (EKEY-CHAR)
    [CHAR] A - DUP 5 U< IF K-F1 + ELSE DROP 0 THEN ;
: (FINAL-KEY) ( final -- u | 0 )
    CASE
    [CHAR] A OF K-UP ENDOF      [CHAR] B OF K-DOWN ENDOF
    [CHAR] C OF K-RIGHT ENDOF   [CHAR] D OF K-LEFT ENDOF
    [CHAR] H OF K-HOME ENDOF    [CHAR] F OF K-END ENDOF
    [CHAR] P OF K-F1 ENDOF      [CHAR] Q OF K-F2 ENDOF
    [CHAR] R OF K-F3 ENDOF      [CHAR] S OF K-F4 ENDOF
    [CHAR] ~ OF (CSI-P1) @ (TILDE-KEY) ENDOF
    [CHAR] [ OF (CONSOLE-F-KEY) ENDOF
    0 SWAP ENDCASE ;
\ After an ESC: a key's sequence (ESC [ or ESC O), Alt with a character,
\ or the ESC key itself; an unknown sequence is ESC.
: (ESCAPE-KEY) ( -- u )
    (EKEY-MORE?) 0= IF 27 EXIT THEN (EKEY-CHAR)
    DUP [CHAR] [ = OVER [CHAR] O = OR IF
        DROP (CSI-PARAMS) (FINAL-KEY) ?DUP 0= IF 27 EXIT THEN (CSI-P2) @ (MODIFIERS) OR EXIT
    THEN
    DUP BL < IF (EKEY-BACK) ! 27 EXIT THEN
    K-ALT-MASK OR ;

\ The continuation bytes that follow a UTF-8 lead byte.
: (XCHAR-TAIL) ( lead -- n )
    DUP $C0 $E0 WITHIN IF DROP 1 EXIT THEN
    DUP $E0 $F0 WITHIN IF DROP 2 EXIT THEN
    $F0 $F8 WITHIN IF 3 ELSE 0 THEN ;
\ A broken sequence gives what was decoded so far.
: (EKEY-XCHAR) ( lead -- u )
    DUP (XCHAR-TAIL) ?DUP 0= IF EXIT THEN
    TUCK $7F SWAP 1+ RSHIFT AND SWAP
    0 DO
        (EKEY-MORE?) 0= IF UNLOOP EXIT THEN (EKEY-CHAR)
        DUP $C0 AND $80 <> IF (EKEY-BACK) ! UNLOOP EXIT THEN
        $3F AND SWAP 6 LSHIFT OR
    LOOP ;

: EKEY ( -- u )
    (EKEY-CHAR) DUP 27 = IF DROP (ESCAPE-KEY) EXIT THEN
    DUP $C0 < IF EXIT THEN (EKEY-XCHAR) ;
: EKEY? ( -- flag ) (EKEY-BACK) @ 0< 0= KEY? OR ;
\ A character is a single byte of UTF-8; other code points are xchars.
: EKEY>CHAR ( u -- u false | char true ) DUP $80 U< ;
\ Any key with a K- value or a mask is a special key.
: EKEY>FKEY ( u -- u false | x true ) DUP $F0000000 AND 0<> ;
