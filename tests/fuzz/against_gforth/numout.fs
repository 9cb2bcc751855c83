\ Pictured numeric output, BASE changes, doubles
: .r2 ( n w -- ) >r s>d swap over dabs <# #s rot sign #> r> over - 0 max spaces type ;
: money ( d -- ) <# # # [char] . hold #s [char] $ hold #> type ;
: hexdump ( u -- ) base @ >r hex 0 <# # # # # #> type r> base ! ;
12345 8 .r2 cr -42 8 .r2 cr 0 8 .r2 cr
123456. money cr 5. money cr
255 hexdump space 4096 hexdump space 65535 hexdump cr
4095 0 <# # # # #> type cr
1 2 3 .s drop drop drop cr
123 5 .r 1234 2 .r -5 4 .r cr
1000 5 u.r 7 0 u.r cr
12. 10 d.r -12. 10 d.r cr
255 2 base ! . decimal cr
36 base ! 35 . 1295 . decimal cr
16 base ! abc . decimal cr
8 base ! 777 . 10 . decimal cr
255 dup hex . decimal . cr
1234567. 2dup d. 2dup dnegate d. d2* d. cr
100. 200. d+ d. 100. 200. d- d. cr
5. 3. d< . 3. 5. d< . 5. 5. d= . cr
-5. dabs d. 5. dnegate d. cr
3. 7. dmax d. 3. 7. dmin d. cr
100. d2/ d. 7 s>d d. cr
1. 1 0 d+ d. cr
2000000000 2000000000 um* <# #s #> type cr
4000000000. 3 um/mod . . cr
10 3 2 */ . 100 7 3 */ . cr
hex 1F 2F + . decimal cr
char A . char z . char 0 . cr
-7 abs . 7 negate . 5 3 max . 5 3 min . cr
3 4 lshift . 256 3 rshift . cr
5 2 mod . 17 5 / . 17 5 /mod . . cr
1 2 3 rot . . . cr
1 2 3 -rot . . . cr
1 2 over . . . cr 1 2 swap . . cr 1 2 nip . cr 1 2 tuck . . . cr
1 2 3 4 2swap . . . . cr 1 2 3 4 2over . . . . . . cr
1 2 2dup . . . . cr 5 ?dup . . 0 ?dup . cr
1 2 3 2 pick . . . . cr 1 2 3 2 roll . . . cr
depth . cr
