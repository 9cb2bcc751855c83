Control structures in the standard mode: every entry of the control-flow
stack has a kind (orig, dest, do-sys, case-sys, of-sys), and a word that
resolves one takes only the kind it needs; anything else is -22 before it
compiles a cell, so the definition is not made and the older word of its
name stays. CS-PICK, CS-ROLL, AHEAD and structures built with POSTPONE
work on the same entries. Run with --standard (CTest sets CASE_SWITCHES),
and with --native too.

--- status
0

=== THEN, AGAIN, UNTIL, LOOP, ELSE and REPEAT given the wrong kind of entry are -22; the older definition stays and the session goes on
# each line after the first tries to redefine bad, and fails (with the
# redefinition warnings off); so in the cases below
--- stdin
: bad 42 ; warnings off
: bad begin 1 then ;
: bad if again ;
: bad if until ;
: bad begin loop ;
: bad if loop ;
: bad begin else ;
: bad begin if repeat ;
: bad if begin [ 2swap ] repeat ;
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

=== a DO's entry given to UNTIL, AGAIN, THEN or WHILE is -22; the older definition stays
--- stdin
: bad 42 ; warnings off
: bad do until ;
: bad ?do again ;
: bad do then ;
: bad do while ;
depth . state @ . bad .
--- stdout
 ok
0 0 42  ok
--- stderr
stdin:2: Control structure mismatch
stdin:3: Control structure mismatch
stdin:4: Control structure mismatch
stdin:5: Control structure mismatch

=== CASE, OF, ENDOF and ENDCASE given the wrong kind of entry are -22; the older definition stays
--- stdin
: bad 42 ; warnings off
: bad case 1 then ;
: bad if 1 of ;
: bad if endof ;
: bad case endof ;
: bad begin endcase ;
: bad case 1 of 2 endof 3 of endcase ;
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

=== a number left by [ ] is no entry: THEN on it is -22; the older definition stays
--- stdin
: bad 42 ; warnings off
: bad 0 if [ 5 ] then ;
depth . state @ . bad .
--- stdout
 ok
0 0 42  ok
--- stderr
stdin:2: Control structure mismatch

=== LEAVE outside a DO, and LEAVE or AGAIN inside a quotation of the loop, are -22; the older definition stays
--- stdin
: bad 42 ; warnings off
: bad if leave then ;
: bad 3 0 do [: leave ;] drop loop ;
: bad begin [: again ;] drop ;
depth . state @ . bad .
--- stdout
 ok
0 0 42  ok
--- stderr
stdin:2: Control structure mismatch
stdin:3: Control structure mismatch
stdin:4: Control structure mismatch

=== CS-PICK and CS-ROLL of entries that are not there, of a DO's entry, or by a negative count are -22; the older definition stays
--- stdin
: bad 42 ; warnings off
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
