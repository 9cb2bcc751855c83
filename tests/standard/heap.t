The standard mode's heap (standard/heap.cpp): ALLOCATE, FREE and RESIZE on
blocks of every size class and beyond, reuse after FREE, blocks kept intact
by the others' traffic, alignment, requests that cannot be had. The same
results threaded and with --native, which copies the words in line.

=== 3,000 blocks of 1 to 1,100 bytes, each filled with its own byte: 8-byte aligned; every other one freed and allocated again, the others intact; every FREE's ior 0
--- stdin
3000 constant n  create blocks n cells allot
: size ( i -- u ) 37 * 1100 mod 1+ ;
: nth ( i -- addr ) cells blocks + @ ;
: fill-one ( i -- ) dup size allocate throw  over cells blocks + !  dup nth over size rot 255 and fill ;
: bad? ( i -- flag ) >r  r@ nth c@ r@ nth r@ size + 1- c@ <>  r@ nth c@ r> 255 and <> or ;
: check ( -- bad ) 0 n 0 do i bad? - loop ;
: misaligned ( -- count ) 0 n 0 do i nth 7 and 0<> - loop ;
: odd-ones ( xt -- ) n 0 do i 1 and if i over execute then loop drop ;
: free-one ( i -- ) nth free throw ;
: free-all ( -- iors ) 0 n 0 do i nth free or loop ;
: fill-all ( -- ) n 0 do i fill-one loop ;  fill-all check . misaligned .
' free-one odd-ones  ' fill-one odd-ones  check . free-all .
--- stdout
 ok
 ok
 ok
 ok
 ok
 ok
 ok
 ok
 ok
 ok
0 0  ok
0 0  ok
--- status
0

=== a freed block is the next ALLOCATE of its class; a block beside it keeps its cells
--- stdin
16 allocate throw constant a  16 allocate throw constant b  16 allocate throw constant c
111 a !  222 c !  333 b !  b free .  12 allocate throw b = .  a @ . c @ .
--- stdout
 ok
0 -1 111 222  ok
--- status
0

=== RESIZE grows a small block into a larger class and into a large block, shrinks it, and keeps the cells
--- stdin
8 allocate throw  dup 7 swap !  dup 4 + 8 swap !
100 resize throw  dup @ . dup 4 + @ .  dup 99 + 9 swap c!
5000 resize throw  dup @ . dup 4 + @ . dup 99 + c@ .  dup 4999 + 10 swap c!
20 resize throw  dup @ . dup 4 + @ .  dup 7 and .
4 resize throw  dup @ .  free .
0 24 resize throw dup 7 and . free .
--- stdout
 ok
7 8  ok
7 8 9  ok
7 8 0  ok
7 0  ok
0 0  ok
--- status
0

=== requests that cannot be had: -59 or -61, the block as it was; the heap goes on
--- stdin
-1 allocate . .  -4096 allocate . .
64 allocate throw  dup 55 swap !  dup -1 resize . over = .  @ .
64 allocate throw  dup -8 resize . over = . free .
1024 allocate . 7 and .  1025 allocate . 7 and .
--- stdout
-59 0 -59 0  ok
-61 -1 55  ok
-61 -1 0  ok
0 0 0 0  ok
--- status
0

=== FREE of an address inside a small block that is not 8-byte aligned is refused with -60; the block stays, and frees
--- stdin
32 allocate throw  dup 44 swap !  dup 4 + free .  dup 13 + free .  dup @ .  free .
--- stdout
-60 -60 44 0  ok
--- status
0

=== FREE and RESIZE of an address in the data space (HERE, a VARIABLE) are refused: -60 and -61, the variable as it was
--- stdin
here free .  variable v  5 v !  v free .  v 10 resize . v = .  v @ .
--- stdout
-60 -60 -61 -1 5  ok
--- status
0
