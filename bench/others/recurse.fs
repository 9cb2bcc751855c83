\ Deep recursion: Ackermann's function, and a binary tree of 4,095 nodes
\ built in the dictionary by a recursive word and walked recursively.
: ACK ( m n -- a )
    OVER 0= IF NIP 1+ EXIT THEN
    DUP 0= IF DROP 1- 1 RECURSE EXIT THEN
    OVER SWAP 1- RECURSE  SWAP 1- SWAP RECURSE ;
: TREE ( depth -- node )  \ a node: left, right, value
    DUP 0= IF EXIT THEN
    HERE 3 CELLS ALLOT  2DUP 2 CELLS + !
    OVER 1- RECURSE OVER !  SWAP 1- RECURSE OVER CELL+ ! ;
: WALK ( node -- n )
    DUP 0= IF EXIT THEN
    DUP @ RECURSE  OVER CELL+ @ RECURSE +  SWAP 2 CELLS + @ + ;
: MAIN ( -- ) 3 7 ACK  12 TREE  0 2000 0 DO OVER WALK + LOOP NIP + . CR ;
