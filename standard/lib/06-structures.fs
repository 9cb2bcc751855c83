\ Tarnwick standard library: the structure words of FACILITY EXT. A
\ field's body holds its offset; the structure's name gives its size.

: +FIELD ( n1 n2 "name" -- n3 ) CREATE OVER , + DOES> @ + ;
: FIELD: ( n1 "name" -- n2 ) ALIGNED 1 CELLS +FIELD ;
: CFIELD: ( n1 "name" -- n2 ) 1 CHARS +FIELD ;
\ The size is stored into the structure's body by END-STRUCTURE.
: BEGIN-STRUCTURE ( "name" -- struct-sys 0 ) CREATE HERE 0 0 , DOES> @ ;
: END-STRUCTURE ( struct-sys n -- ) SWAP ! ;
