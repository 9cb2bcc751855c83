The words of other systems that portable libraries look for
(standard/lib/08-common.fs), and that the standard's words around them
keep their meaning. Run with --standard (CTest sets CASE_SWITCHES).

=== CELL NOOP BOUNDS ON OFF PERFORM, and -ROT and ROT as the standard has them
--- file t.fs
cell . 1 cells cell = . noop
create flag 5 ,  flag on flag @ .  flag off flag @ . cr
: sum ( addr u -- n ) 0 -rot bounds ?do i c@ + loop ;
s" abc" sum . cr
create hook ' dup ,  7 hook perform . . cr
1 2 3 -rot . . .  1 2 3 rot . . . cr
--- args
/f:t.fs
--- stdout
4 -1 -1 0 
294 
7 7 
2 1 3 1 3 2 
--- status
0

=== UTIME and MS@ read the host's clock: after 1970, moving forward
--- file t.fs
utime nip 0> .  utime utime 2swap d< 0= .  \ the high cell: past 2^32 microseconds
ms@ ms@ swap - 1000 u< . cr
: words-there ( -- flag ) s" UTIME" forth-wordlist search-wordlist nip ;
words-there . cr
--- args
/f:t.fs
--- stdout
-1 -1 -1 
-1 
--- status
0
