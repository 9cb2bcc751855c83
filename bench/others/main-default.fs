\ Runs the program loaded before it in Tarnwick's own dialect, for the
\ programs of bench/others that are written in the words both dialects
\ share (queens.fs, collatz.fs, catch.fs, recurse.fs, case.fs, xtable.fs).
MAIN BYE
