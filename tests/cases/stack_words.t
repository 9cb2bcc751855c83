The stack words of the prelude's second section (NIP, TUCK, PICK, DEPTH),
the base switches, SPACES, the signed comparisons MIN, MAX and WITHIN, and
the alignment and byte-compiling words ALIGNED, ALIGN and C,.

--- defaults tester.defaults

=== NIP, TUCK, PICK and DEPTH
--- stdin
T{ 1 2 NIP -> 2 }T
T{ 1 2 TUCK -> 2 1 2 }T
T{ 7 1 2 TUCK -> 7 2 1 2 }T
T{ 1 2 3 2 PICK -> 1 2 3 1 }T
T{ 1 2 3 0 PICK -> 1 2 3 3 }T
T{ 1 2 3 1 PICK -> 1 2 3 2 }T
T{ 9 8 7 6 5 4 PICK -> 9 8 7 6 5 9 }T
T{ DEPTH -> 0 }T
T{ 1 2 3 DEPTH -> 1 2 3 3 }T
T{ 5 DEPTH DEPTH -> 5 1 2 }T
T-SUMMARY
--- stdout
10 tests, 0 failed

=== DEPTH counts the cells on the stack and not the block above it
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
DEPTH . 1 2 3 DEPTH . DROP DEPTH . 2DROP DEPTH .
--- stdout-head
Loading quiet.fs
--- stdout noeol
0 3 2 0 

=== DECIMAL and HEX set BASE
--- stdin
T{ BASE @ -> 10 }T
T{ HEX BASE @ DECIMAL -> 16 }T
T{ 2 BASE ! DECIMAL BASE @ -> 10 }T
T{ HEX 10 DECIMAL 10 -> 16 10 }T
T-SUMMARY
--- stdout
4 tests, 0 failed

=== SPACES writes n blanks, nothing for 0 or less, and consumes n
--- fixture quiet.fs
--- args
/f:quiet.fs
--- stdin
: | 124 EMIT ;
| 3 SPACES | 0 SPACES | -2 SPACES | 1 SPACES | -2147483648 SPACES | 12 SPACES | DEPTH .
--- stdout-head
Loading quiet.fs
--- stdout noeol
|   ||| ||            |0 

=== MIN and MAX compare signed numbers, to the ends of the range
--- stdin
T{ 3 4 MIN -> 3 }T
T{ 4 3 MIN -> 3 }T
T{ -3 4 MAX -> 4 }T
T{ -3 4 MIN -> -3 }T
T{ 5 5 MIN 5 5 MAX -> 5 5 }T
T{ -1 1 MAX -> 1 }T
T{ -2147483648 2147483647 MIN -> -2147483648 }T
T{ -2147483648 2147483647 MAX -> 2147483647 }T
T-SUMMARY
--- stdout
8 tests, 0 failed

=== WITHIN: low included, high not, signed, an empty or reversed range, the whole range, the cells below kept
--- stdin
T{ 5 1 10 WITHIN -> -1 }T
T{ 1 1 10 WITHIN -> -1 }T
T{ 10 1 10 WITHIN -> 0 }T
T{ 0 1 10 WITHIN -> 0 }T
T{ 9 1 10 WITHIN -> -1 }T
T{ -3 -5 0 WITHIN -> -1 }T
T{ -1 0 10 WITHIN -> 0 }T
T{ 5 10 1 WITHIN -> 0 }T
T{ 5 5 5 WITHIN -> 0 }T
T{ 0 -2147483648 2147483647 WITHIN -> -1 }T
T{ 2147483647 -2147483648 -1 WITHIN -> 0 }T
T{ 7 3 5 1 10 WITHIN -> 7 3 -1 }T
T-SUMMARY
--- stdout
12 tests, 0 failed

=== ALIGNED, ALIGN and C,
--- stdin
T{ 5 ALIGNED -> 8 }T
T{ 8 ALIGNED -> 8 }T
T{ 0 ALIGNED -> 0 }T
T{ 1 ALIGNED 3 ALIGNED 4 ALIGNED 7 ALIGNED -> 4 4 4 8 }T
T{ HERE 3 AND -> 0 }T
T{ HERE ALIGN HERE = -> TRUE }T
T{ HERE 65 C, HERE SWAP - -> 1 }T
T{ HERE 1- C@ -> 65 }T
T{ ALIGN HERE 3 AND -> 0 }T
T{ HERE 65 C, ALIGN HERE SWAP - -> 4 }T
T{ HERE 321 C, C@ -> 65 }T
T{ HERE 1 C, 2 C, HERE SWAP - -> 2 }T
T{ HERE 2 - C@ HERE 1- C@ -> 1 2 }T
T{ HERE ALIGN HERE SWAP - -> 1 }T
T{ HERE 7 , HERE SWAP - -> 4 }T
T-SUMMARY
--- stdout
15 tests, 0 failed
