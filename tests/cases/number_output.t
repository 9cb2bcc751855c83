Number output: the first U. (digits only), the second U. (digits and a
space), ., U.R, .R, ?, UWIDTH, and the prelude's .S, which replaces the
built-in one. Numbers are printed in BASE with upper-case digits and no
leading zeros; signed words print a minus sign, unsigned ones the value
modulo 2^32. Where the first U. or the built-in .S is needed, HIDE makes
the older word of the name the one that is found again.

--- defaults quiet.defaults

=== . prints signed decimal numbers followed by one space
--- stdin
5 . -5 . 0 . 10 . -2147483648 . 2147483647 . -1 . 1000000 .
--- stdout noeol
5 -5 0 10 -2147483648 2147483647 -1 1000000 

=== . in base 16 prints upper-case digits and a minus sign
--- stdin
HEX FF . -1 . 10 . 7FFFFFFF . -80000000 . ABCDEF . 0 . DECIMAL 255 .
--- stdout noeol
FF -1 10 7FFFFFFF -80000000 ABCDEF 0 255 

=== the second U. prints the unsigned value and one space
--- stdin
123 U. 0 U. -1 U. -2147483648 U. HEX -1 U. 7 U.
--- stdout noeol
123 0 4294967295 2147483648 FFFFFFFF 7 

=== the first U. prints the digits and nothing else
--- stdin
: | 124 EMIT ;
HIDE U.
123 U. | 0 U. | -1 U. | HEX -1 U. | 2A U. |
DECIMAL 35 36 BASE ! U. | DECIMAL 255 2 BASE ! U.
--- stdout noeol
123|0|4294967295|FFFFFFFF|2A|Z|11111111

=== the second U. is built on the first, and the printing words call the first
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ ' U. 4+ @ ' U. = -> FALSE }T
T{ ' U. 4+ @ CFA> 4+ C@ -> 2 }T
T{ ' U. 8 + @ -> ' SPACE }T
' U. 4+ @ CONSTANT FIRST-U.
T{ ' U.R 20 + @ -> FIRST-U. }T
: MY-U. U. ;
T{ ' MY-U. 4+ @ -> ' U. }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
5 tests, 0 failed

=== SEE shows both U. words under the one name
--- stdin
SEE U.
SEE .
SEE ?
: MY-U. U. ;
SEE MY-U.
5 MY-U. 6 MY-U.
--- stdout noeol
: U. U. SPACE ;
: . 0 .R SPACE ;
: ? @ . ;
: MY-U. U. ;
5 6 

=== U.R right-aligns unsigned numbers and never cuts them
--- stdin
: | 124 EMIT ;
| 10 5 U.R | 1234 2 U.R | 1234 4 U.R | -1 12 U.R | 0 0 U.R | 0 3 U.R | 5 -3 U.R | CR
HEX | FF 4 U.R | -1 8 U.R | -1 9 U.R | DECIMAL DEPTH .
--- stdout noeol
|   10|1234|1234|  4294967295|0|  0|5|
|  FF|FFFFFFFF| FFFFFFFF|0 

=== .R right-aligns signed numbers, the sign inside the field
--- stdin
: | 124 EMIT ;
| 5 3 .R | -5 3 .R | -5 1 .R | -5 2 .R | -5 0 .R | -5 -4 .R | 0 2 .R | 123 6 .R | CR
| -2147483648 12 .R | -2147483648 0 .R | 2147483647 11 .R | -1 3 .R | CR
HEX | -80000000 0 .R | -FF 5 .R | FF 1 .R | DECIMAL DEPTH .
--- stdout noeol
|  5| -5|-5|-5|-5|-5| 0|   123|
| -2147483648|-2147483648| 2147483647| -1|
|-80000000|  -FF|FF|0 

=== UWIDTH counts the digits of the unsigned value
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ 0 UWIDTH -> 1 }T
T{ 9 UWIDTH -> 1 }T
T{ 10 UWIDTH -> 2 }T
T{ 99 UWIDTH 100 UWIDTH -> 2 3 }T
T{ -1 UWIDTH -> 10 }T
T{ -5 UWIDTH -> 10 }T
T{ HEX -1 UWIDTH FF UWIDTH 100 UWIDTH DECIMAL -> 8 2 3 }T
T{ 2 BASE ! -1 UWIDTH 1 UWIDTH DECIMAL -> 32 1 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
8 tests, 0 failed

=== ? prints the cell at an address with .
--- stdin
VARIABLE V -7 V ! V ? 4096 V ! V ? HEX V ? DECIMAL DEPTH .
--- stdout noeol
-7 4096 1000 0 

=== the prelude's .S shows every cell unsigned in BASE, deepest first
--- stdin
.S
1 2 3 .S .S DEPTH .
DROPALL -1 .S HEX .S FF .S DECIMAL
DROPALL -2147483648 0 .S
DEPTH .
--- stdout noeol
( ) ( 1 2 3 ) ( 1 2 3 ) 3 ( 4294967295 ) ( FFFFFFFF ) ( FFFFFFFF FF ) ( 2147483648 0 ) 2 

=== the built-in .S, found again once the prelude's is hidden, prints signed decimal
--- stdin
HIDE .S
.S 1 2 3 .S DROPALL -1 .S HEX FF .S DECIMAL
--- stdout noeol
( ) ( 1 2 3 ) ( -1 ) ( -1 255 ) 

=== a base above 36 prints the characters after Z as digits
--- stdin
36 37 BASE ! . DECIMAL 37 37 BASE ! . DECIMAL 74 38 BASE ! . DECIMAL
--- stdout noeol
[ 10 1[ 

=== numbers printed in every base from 2 to 36
# Each line: the base, then . U. .R in 34 columns and U.R in 34 columns.
--- stdin
: | 124 EMIT ;
: SHOW ( n -- ) DUP . DUP U. DUP 34 .R | 34 U.R | ;
: BASES ( n -- ) 37 2 DO I . DUP I BASE ! SHOW DECIMAL CR LOOP DROP ;
35 BASES 1295 BASES -123456789 BASES -2147483648 BASES
DEPTH .
--- stdout noeol
2 100011 100011                             100011|                            100011|
3 1022 1022                               1022|                              1022|
4 203 203                                203|                               203|
5 120 120                                120|                               120|
6 55 55                                 55|                                55|
7 50 50                                 50|                                50|
8 43 43                                 43|                                43|
9 38 38                                 38|                                38|
10 35 35                                 35|                                35|
11 32 32                                 32|                                32|
12 2B 2B                                 2B|                                2B|
13 29 29                                 29|                                29|
14 27 27                                 27|                                27|
15 25 25                                 25|                                25|
16 23 23                                 23|                                23|
17 21 21                                 21|                                21|
18 1H 1H                                 1H|                                1H|
19 1G 1G                                 1G|                                1G|
20 1F 1F                                 1F|                                1F|
21 1E 1E                                 1E|                                1E|
22 1D 1D                                 1D|                                1D|
23 1C 1C                                 1C|                                1C|
24 1B 1B                                 1B|                                1B|
25 1A 1A                                 1A|                                1A|
26 19 19                                 19|                                19|
27 18 18                                 18|                                18|
28 17 17                                 17|                                17|
29 16 16                                 16|                                16|
30 15 15                                 15|                                15|
31 14 14                                 14|                                14|
32 13 13                                 13|                                13|
33 12 12                                 12|                                12|
34 11 11                                 11|                                11|
35 10 10                                 10|                                10|
36 Z Z                                  Z|                                 Z|
2 10100001111 10100001111                        10100001111|                       10100001111|
3 1202222 1202222                            1202222|                           1202222|
4 110033 110033                             110033|                            110033|
5 20140 20140                              20140|                             20140|
6 5555 5555                               5555|                              5555|
7 3530 3530                               3530|                              3530|
8 2417 2417                               2417|                              2417|
9 1688 1688                               1688|                              1688|
10 1295 1295                               1295|                              1295|
11 A78 A78                                A78|                               A78|
12 8BB 8BB                                8BB|                               8BB|
13 788 788                                788|                               788|
14 687 687                                687|                               687|
15 5B5 5B5                                5B5|                               5B5|
16 50F 50F                                50F|                               50F|
17 483 483                                483|                               483|
18 3HH 3HH                                3HH|                               3HH|
19 3B3 3B3                                3B3|                               3B3|
20 34F 34F                                34F|                               34F|
21 2JE 2JE                                2JE|                               2JE|
22 2EJ 2EJ                                2EJ|                               2EJ|
23 2A7 2A7                                2A7|                               2A7|
24 25N 25N                                25N|                               25N|
25 21K 21K                                21K|                               21K|
26 1NL 1NL                                1NL|                               1NL|
27 1KQ 1KQ                                1KQ|                               1KQ|
28 1I7 1I7                                1I7|                               1I7|
29 1FJ 1FJ                                1FJ|                               1FJ|
30 1D5 1D5                                1D5|                               1D5|
31 1AO 1AO                                1AO|                               1AO|
32 18F 18F                                18F|                               18F|
33 168 168                                168|                               168|
34 143 143                                143|                               143|
35 120 120                                120|                               120|
36 ZZ ZZ                                 ZZ|                                ZZ|
2 -111010110111100110100010101 11111000101001000011001011101011       -111010110111100110100010101|  11111000101001000011001011101011|
3 -22121022020212200 101202201102200122011                 -22121022020212200|             101202201102200122011|
4 -13112330310111 3320221003023223                    -13112330310111|                  3320221003023223|
5 -223101104124 32020401314012                      -223101104124|                    32020401314012|
6 -20130035113 1525533540351                       -20130035113|                     1525533540351|
7 -3026236221 205242153133                        -3026236221|                      205242153133|
8 -726746425 37051031353                         -726746425|                       37051031353|
9 -277266780 11681380564                         -277266780|                       11681380564|
10 -123456789 4171510507                         -123456789|                        4171510507|
11 -63762A05 185078864A                          -63762A05|                        185078864A|
12 -35418A99 9850446B7                          -35418A99|                         9850446B7|
13 -1C767471 516312418                          -1C767471|                         516312418|
14 -12579781 2B803BAC3                          -12579781|                         2B803BAC3|
15 -AC89BC9 1963531A7                           -AC89BC9|                         1963531A7|
16 -75BCD15 F8A432EB                           -75BCD15|                          F8A432EB|
17 -51G2A21 A2DGB070                           -51G2A21|                          A2DGB070|
18 -3B60F89 6EBBDA7D                           -3B60F89|                          6EBBDA7D|
19 -2BG64AE 4CCD9AEB                           -2BG64AE|                          4CCD9AEB|
20 -1IBC1J9 353BIG57                           -1IBC1J9|                          353BIG57|
21 -194GH7F 26D899AA                           -194GH7F|                          26D899AA|
22 -11L0805 1EH9AF7L                           -11L0805|                          1EH9AF7L|
23 -J43JFB 1542GB31                            -J43JFB|                          1542GB31|
24 -FC2EGL LJL6DHJ                            -FC2EGL|                           LJL6DHJ|
25 -CG15LE H241GK7                            -CG15LE|                           H241GK7|
26 -AA44A1 DD2D7DL                            -AA44A1|                           DD2D7DL|
27 -8G86NI AKJBIH4                            -8G86NI|                           AKJBIH4|
28 -74NQB1 8IAKK63                            -74NQB1|                           8IAKK63|
29 -60FSHJ 70ARIRQ                            -60FSHJ|                           70ARIRQ|
30 -52CE69 5LK0BK7                            -52CE69|                           5LK0BK7|
31 -49L302 4LLTQO2                            -49L302|                           4LLTQO2|
32 -3LNJ8L 3SA8CNB                            -3LNJ8L|                           3SA8CNB|
33 -353C3R 37JHE5A                            -353C3R|                           37JHE5A|
34 -2OD2I1 2NRKH3H                            -2OD2I1|                           2NRKH3H|
35 -2C9G1T 29ETOOH                            -2C9G1T|                           29ETOOH|
36 -21I3V9 1WZLY3V                            -21I3V9|                           1WZLY3V|
2 -10000000000000000000000000000000 10000000000000000000000000000000  -10000000000000000000000000000000|  10000000000000000000000000000000|
3 -12112122212110202102 12112122212110202102              -12112122212110202102|              12112122212110202102|
4 -2000000000000000 2000000000000000                  -2000000000000000|                  2000000000000000|
5 -13344223434043 13344223434043                    -13344223434043|                    13344223434043|
6 -553032005532 553032005532                      -553032005532|                      553032005532|
7 -104134211162 104134211162                      -104134211162|                      104134211162|
8 -20000000000 20000000000                       -20000000000|                       20000000000|
9 -5478773672 5478773672                        -5478773672|                        5478773672|
10 -2147483648 2147483648                        -2147483648|                        2147483648|
11 -A02220282 A02220282                         -A02220282|                         A02220282|
12 -4BB2308A8 4BB2308A8                         -4BB2308A8|                         4BB2308A8|
13 -282BA4AAB 282BA4AAB                         -282BA4AAB|                         282BA4AAB|
14 -1652CA932 1652CA932                         -1652CA932|                         1652CA932|
15 -C87E66B8 C87E66B8                          -C87E66B8|                          C87E66B8|
16 -80000000 80000000                          -80000000|                          80000000|
17 -53G7F549 53G7F549                          -53G7F549|                          53G7F549|
18 -3928G3H2 3928G3H2                          -3928G3H2|                          3928G3H2|
19 -27C57H33 27C57H33                          -27C57H33|                          27C57H33|
20 -1DB1F928 1DB1F928                          -1DB1F928|                          1DB1F928|
21 -140H2D92 140H2D92                          -140H2D92|                          140H2D92|
22 -IKF5BF2 IKF5BF2                           -IKF5BF2|                           IKF5BF2|
23 -EBELF96 EBELF96                           -EBELF96|                           EBELF96|
24 -B5GGE58 B5GGE58                           -B5GGE58|                           B5GGE58|
25 -8JMDNKN 8JMDNKN                           -8JMDNKN|                           8JMDNKN|
26 -6OJ8IOO 6OJ8IOO                           -6OJ8IOO|                           6OJ8IOO|
27 -5EHNCKB 5EHNCKB                           -5EHNCKB|                           5EHNCKB|
28 -4CLM98G 4CLM98G                           -4CLM98G|                           4CLM98G|
29 -3HK7988 3HK7988                           -3HK7988|                           3HK7988|
30 -2SB6CS8 2SB6CS8                           -2SB6CS8|                           2SB6CS8|
31 -2D09UC2 2D09UC2                           -2D09UC2|                           2D09UC2|
32 -2000000 2000000                           -2000000|                           2000000|
33 -1LSQTL2 1LSQTL2                           -1LSQTL2|                           1LSQTL2|
34 -1D8XQRQ 1D8XQRQ                           -1D8XQRQ|                           1D8XQRQ|
35 -15V22UN 15V22UN                           -15V22UN|                           15V22UN|
36 -ZIK0ZK ZIK0ZK                            -ZIK0ZK|                            ZIK0ZK|
0 
