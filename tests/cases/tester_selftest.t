The Forth tester itself: passing tests print nothing, failures name the
test by its number and text and say why.

=== passing and failing tests
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
T{ 1 2 + -> 3 }T
T{ 1 2 -> 1 2 }T
T{ -> }T
T{ 1 2 + -> 4 }T
T{ 1 -> 1 2 }T
T-SUMMARY
--- stdout noeol
Loading tester.fs
FAIL 4 T{ 1 2 + -> 4 }T: result 0 expected 4 got 3 
FAIL 5 T{ 1 -> 1 2 }T: expected 2 results, got 1 
5 tests, 2 failed
END OF FILE
Enter to continue...
