\ ALLOCATE, FREE, RESIZE: a linked list and a growing buffer
0 value head
: cons ( n -- ) 2 cells allocate throw tuck ! head over cell+ ! to head ;
: list. ( -- ) head begin ?dup while dup @ . cell+ @ repeat ;
: list-free ( -- ) head begin ?dup while dup cell+ @ swap free throw repeat 0 to head ;
: list-sum ( -- n ) 0 head begin ?dup while dup @ rot + swap cell+ @ repeat ;
: build 10 0 do i i * cons loop ; build list. cr list-sum . cr list-free head . cr
variable buf  variable len  variable cap
: grow ( -- ) cap @ 2* dup cap ! buf @ swap resize throw buf ! ;
: push-char ( c -- ) len @ cap @ = if grow then buf @ len @ + c! 1 len +! ;
8 allocate throw buf ! 8 cap ! 0 len !
: fill-buf 100 0 do [char] a i 26 mod + push-char loop ;
fill-buf buf @ len @ type cr cap @ . cr
buf @ free throw
1000 allocate . free .
100 allocate throw dup 100 65 fill dup 10 type free throw cr
: stress 1000 0 do 64 allocate throw free throw loop ." stress ok" ; stress cr
create nodes 10 cells allot
: fill-nodes 10 0 do i 1+ 16 * allocate throw nodes i cells + ! loop ;
: free-nodes 10 0 do nodes i cells + @ free throw loop ;
fill-nodes free-nodes ." nodes ok" cr
