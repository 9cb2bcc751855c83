\ FNV-1a hashes of 64-byte pieces of a text read with C@, and the pieces
\ compared with COMPARE. The hash is kept to 32 bits for 64-bit systems.
CREATE TEXT 8192 ALLOT
: FILL-TEXT ( -- ) 8192 0 DO I 7 * 13 + 26 MOD [CHAR] a + TEXT I + C! LOOP ;
: FNV ( addr u -- h ) 2166136261 -ROT OVER + SWAP ?DO I C@ XOR 16777619 * $FFFFFFFF AND LOOP ;
: HASHES ( -- h ) 0 4000 0 DO TEXT I + 64 FNV XOR LOOP ;
: MATCHES ( -- n ) 0 4000 0 DO TEXT I + 32  TEXT I + I 3 AND 13 * + 32 COMPARE 0= - LOOP ;
: MAIN ( -- ) FILL-TEXT 0 0  21 0 DO HASHES XOR SWAP MATCHES + SWAP LOOP U. . CR ;
