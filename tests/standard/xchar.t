XCHAR and XCHAR EXT in the standard mode: UTF-8 xchars of one to four
bytes in memory, in strings, on output and in the input.

=== Encoding and decoding: XC!+ XC@+ XC-SIZE X-SIZE XC!+? XC,
--- stdin
hex : .bytes ( addr u -- ) 0 ?do dup i + c@ . loop drop ; create b 10 allot
41 b xc!+ b - . e9 b xc!+ b - . b 2 .bytes 20ac b xc!+ b - . b 3 .bytes 1f600 b xc!+ b - . b 4 .bytes
s" aé€😀" 2dup .bytes 2dup x-size . 2dup 1 /string x-size . 2dup 3 /string x-size . over 6 + 4 x-size . 2drop
s" aé€😀" drop xc@+ . xc@+ . xc@+ . xc@+ . drop
decimal 0 xc-size . 127 xc-size . 128 xc-size . 2047 xc-size . 2048 xc-size . 65535 xc-size . 65536 xc-size . hex
20ac b 2 xc!+? . . b - . 20ac b 3 xc!+? . . b - .
here 20ac xc, here swap - . here 0 x-size .
s" €" drop 1+ 2 x-size
--- stdout
 ok
1 2 C3 A9 3 E2 82 AC 4 F0 9F 98 80  ok
61 C3 A9 E2 82 AC F0 9F 98 80 1 2 3 4  ok
61 E9 20AC 1F600  ok
1 1 2 2 3 3 4  ok
0 2 0 -1 0 3  ok
3 0  ok
--- stderr
stdin:8: Malformed xchar
--- status
0

=== Strings: XCHAR+ XCHAR- +X/STRING X\STRING- -TRAILING-GARBAGE X-WIDTH XC-WIDTH
--- stdin
hex s" aé€😀" 2constant s
s drop xchar+ xchar+ s drop - . s + xchar- s drop - . s +x/string . s drop - . s x\string- nip . s drop 1 x\string- nip .
s 1- -trailing-garbage nip . s -trailing-garbage nip . s 2 - -trailing-garbage nip . s drop 0 -trailing-garbage nip .
s x-width . 4e2d xc-width . 301 xc-width . 41 xc-width . 7 xc-width . s" 中文ab" x-width .
--- stdout
 ok
3 6 9 1 6 0  ok
6 A 6 0  ok
5 2 0 1 0 6  ok
--- status
0

=== Output and input: XEMIT XHOLD CHAR [CHAR] PARSE EKEY>XCHAR XKEY
--- stdin
hex e9 xemit 20ac xemit 41 xemit space
char é . : t [char] € ; t . <# 20ac xhold 41 hold 0 0 #> type space
e9 ekey>xchar . . k-up ekey>xchar . . 20ac parse xy€ .( after) type
xkey . xkey . xkey . xkey .
é€😀a
--- stdout
é€A  ok
E9 20AC A€  ok
-1 E9 0 -7FFFFFFE afterxy ok
E9 20AC 1F600 61  ok
--- status
0
