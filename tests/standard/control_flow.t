Control structures in the standard mode: every entry of the control-flow
stack has a kind (orig, dest, do-sys, case-sys, of-sys), and a word that
resolves one takes only the kind it needs; anything else is -22 before it
compiles a cell, so the definition is not made and the older word of its
name stays. CS-PICK, CS-ROLL, AHEAD and structures built with POSTPONE
work on the same entries. Run with --standard (CTest sets CASE_SWITCHES),
and with --native too.

--- status
0

=== a resolver given the wrong kind of entry, or none, is -22; the older definition stays and the session goes on
# each line after the first tries to redefine bad, and fails (with the
# redefinition warnings off)
--- stdin
: bad 42 ; warnings off
: bad begin 1 then ;
: bad if again ;
: bad if until ;
: bad do until ;
: bad ?do again ;
: bad begin loop ;
: bad if loop ;
: bad do then ;
: bad begin else ;
: bad do while ;
: bad begin if repeat ;
: bad if begin [ 2swap ] repeat ;
: bad case 1 then ;
: bad if 1 of ;
: bad if endof ;
: bad case endof ;
: bad begin endcase ;
: bad case 1 of 2 endof 3 of endcase ;
: bad 0 if [ 5 ] then ;
: bad if leave then ;
: bad 3 0 do [: leave ;] drop loop ;
: bad begin [: again ;] drop ;
: bad [ 0 cs-pick ] ;
: bad if [ 1 cs-roll ] then ;
: bad 3 0 do [ 0 cs-pick ] loop loop ;
: bad if [ -1 cs-roll ] then ;
depth . state @ . bad .
--- stdout
 ok
0 0 42  ok
--- stderr
stdin:2: Control structure mismatch
stdin:3: Control structure mismatch
stdin:4: Control structure mismatch
stdin:5: Control structure mismatch
stdin:6: Control structure mismatch
stdin:7: Control structure mismatch
stdin:8: Control structure mismatch
stdin:9: Control structure mismatch
stdin:10: Control structure mismatch
stdin:11: Control structure mismatch
stdin:12: Control structure mismatch
stdin:13: Control structure mismatch
stdin:14: Control structure mismatch
stdin:15: Control structure mismatch
stdin:16: Control structure mismatch
stdin:17: Control structure mismatch
stdin:18: Control structure mismatch
stdin:19: Control structure mismatch
stdin:20: Control structure mismatch
stdin:21: Control structure mismatch
stdin:22: Control structure mismatch
stdin:23: Control structure mismatch
stdin:24: Control structure mismatch
stdin:25: Control structure mismatch
stdin:26: Control structure mismatch
stdin:27: Control structure mismatch

=== CS-PICK, CS-ROLL, AHEAD and words that POSTPONE the structures build working code; through them a mismatch is -22 too
--- stdin
: ?repeat ( dest -- dest ) 0 cs-pick postpone until ; immediate
: my-while ( dest -- orig dest ) postpone if 1 cs-roll ; immediate
: my-then ( orig -- ) postpone then ; immediate
: t1 ( n -- ) begin dup . 1- dup 5 < ?repeat dup 0> my-while repeat drop ; 9 t1 cr
: t2 ( flag -- ) if ." true " ahead [ 1 cs-roll ] my-then ." false " my-then ." end " ; 1 t2 0 t2 cr
: t3 ( n -- ) case 1 of ." one " endof 2 of 2 0> if ." two " else ." ? " then endof ." many " endcase ; 1 t3 2 t3 7 t3 cr
: t4 ( -- ) 10 0 do i 3 mod 0= if i . then i 7 = if leave then loop ; t4 cr
: t5 ( n -- ) begin dup 2 > while dup 5 < while dup . 1+ repeat ." big " else ." small " then drop ; 3 t5 1 t5 cr
: bad begin my-then ;
: t6 ( -- ) 3 0 ?do 2 0 do i j + . loop loop ; t6 cr
--- stdout
 ok
 ok
 ok
9 8 7 6 5 4 3 2 1 
 ok
true end false end 
 ok
one two many 
 ok
0 3 6 
 ok
3 4 big small 
 ok
0 1 1 2 2 3 
 ok
--- stderr
stdin:9: Control structure mismatch
