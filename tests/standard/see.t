SEE prints a definition back with the structures it was written with,
laid out as gforth's SEE lays them out: each structure word on a line of
its own, what it holds indented; a body with none of them on the line of
its name. Run with --standard (with --native a native word's listing
follows a line "\ native code": tests/standard/modes.t).

--- args
/f:src.fs
--- status
0

=== IF ELSE THEN, BEGIN WHILE REPEAT, BEGIN UNTIL, BEGIN AGAIN, two WHILEs, AHEAD, EXIT
--- file src.fs
: sign? ( n -- ) dup 0< if ." neg" drop else 1+ . then ;
: drain ( n -- ) begin dup while 1- repeat drop ;
: down ( n -- ) begin 1- dup 0= until drop ;
: spin ( -- ) begin 1 again ;
: two-while ( n -- ) begin dup 0> while dup 5 < while 1+ repeat drop else drop then ;
: skip ( -- n ) ahead 1 then 2 ;
: early ( flag -- n ) if exit then 5 ;
see sign? see drain see down see spin see two-while see skip see early
--- stdout
: sign?
  DUP 0<
  IF     ." neg" DROP
  ELSE   1+ .
  THEN ;
: drain
  BEGIN  DUP
  WHILE  1-
  REPEAT
  DROP ;
: down
  BEGIN  1- DUP 0=
  UNTIL
  DROP ;
: spin
  BEGIN  1
  AGAIN ;
: two-while
  BEGIN  DUP 0>
  WHILE  DUP 5 <
  WHILE  1+
  REPEAT
  DROP
  ELSE   DROP
  THEN ;
: skip
  AHEAD  1
  THEN
  2 ;
: early
  IF     EXIT
  THEN
  5 ;

=== DO LOOP, ?DO +LOOP, LEAVE, nested loops with I and J
--- file src.fs
: tally ( -- ) 10 0 do i . loop ;
: evens ( n -- ) 0 ?do i . 2 +loop ;
: upto3 ( -- ) 10 0 do i 3 = if leave then i . loop ;
: grid ( -- ) 3 0 do 2 0 do i j + . loop loop ;
see tally see evens see upto3 see grid
--- stdout
: tally
  10 0
  DO     I .
  LOOP ;
: evens
  0
  ?DO    I . 2
  +LOOP ;
: upto3
  10 0
  DO     I 3 =
         IF     LEAVE
         THEN
         I .
  LOOP ;
: grid
  3 0
  DO     2 0
         DO     I J + .
         LOOP
  LOOP ;

=== CASE OF ENDOF ENDCASE, and the same cells written with IF, which stay IF
--- file src.fs
: name ( n -- ) case 1 of ." one" endof 2 of dup 0> if ." two" then endof ." many" endcase ;
: by-if ( n -- ) 1 over = if drop ." one" else drop then ;
see name see by-if
--- stdout
: name
  CASE   1 OF ." one" ENDOF
         2 OF DUP 0>
                IF     ." two"
                THEN
         ENDOF
         ." many"
  ENDCASE ;
: by-if
  1 OVER =
  IF     DROP ." one"
  ELSE   DROP
  THEN ;

=== strings, literals, ['], POSTPONE, RECURSE, IMMEDIATE, locals and quotations
--- file src.fs
: texts ( -- ) s" abc" type ." hi" c" xy" count type z" z" drop s\" a\tb\"c" type ;
: checked ( flag -- ) abort" bad" ;
: nums ( -- ) 12345 -3 [char] a emit ['] dup execute ;
: my-if ( -- ) postpone if postpone dup postpone s" ; immediate
: fact ( n -- n! ) dup 1 > if dup 1- recurse * then ;
: diff ( a b -- n ) {: a b | c :} a b - to c c ;
: older ( a b -- n ) locals| x y | x y - ;
: apply ( n -- n' ) [: 1+ ;] execute ;
see texts see checked see nums see my-if see fact see diff see older see apply
--- stdout
: texts S" abc" TYPE ." hi" C" xy" COUNT TYPE Z" z" DROP S\" a\tb\"c" TYPE ;
: checked ABORT" bad" ;
: nums 12345 -3 97 EMIT ['] DUP EXECUTE ;
: my-if POSTPONE IF POSTPONE DUP POSTPONE S" ; IMMEDIATE
: fact
  DUP 1 >
  IF     DUP 1- RECURSE *
  THEN ;
: diff {: a b | c :} a b - TO c c ;
: older {: y x :} x y - ;
: apply [: 1+ ;] EXECUTE ;

=== float literals in their fewest digits, float locals with F:, their reads and TO; gforth's { } and +TO of a local
--- file src.fs
: fl ( F: r -- r' ) 1.5e f* 0.1e f+ -2.5e3 f* 3.141592653589793e f* 1e300 f* 0e f+ ;
: inf ( F: -- r ) [ 1e 0e f/ ] fliteral ;
: area ( F: w h -- a ) {: F: w F: h | F: a :} w h f* to a a ;
: mix ( n F: r -- r' ) { n F: r } r n s>f f* ;
: sum ( n -- n' ) {: n | acc :} n 0 ?do i +to acc loop acc ;
see fl see inf see area see mix see sum
--- stdout
: fl
  1.5E0 F* 1E-1 F+ -2.5E3 F* 3.141592653589793E0 F* 1E300 F* 0E0 F+ ;
: inf 0 2146435072 (FLIT) ;
: area {: F: w F: h | F: a :} w h F* TO a a ;
: mix {: n F: r :} r n S>F F* ;
: sum
  {: n | acc :} n 0
  ?DO    I acc + TO acc
  LOOP
  acc ;

=== TO and +TO of a VALUE and a 2VALUE, next to a variable's plain address
--- file src.fs
0 value total  1 2 2value pair  variable slot
: bump ( -- ) 5 to total 3 +to total 7 8 to pair slot @ drop ;
see bump
--- stdout
: bump 5 TO total 3 +TO total 7 8 TO pair slot @ DROP ;

=== defining words and what they made: DOES>, CREATE, VARIABLE, CONSTANT, VALUE, DEFER, 2CONSTANT
--- file src.fs
: counter ( n "name" -- ) create , does> @ + ;
5 counter five
variable v  create store 12 allot  42 constant answer  7 value seven
defer act  ' dup is act  defer idle  1 2 2constant pair
see counter see five see v see store see answer see seven see act see idle see pair
--- stdout
: counter
  CREATE ,
  DOES> @ + ;
CREATE five \ made by counter
DOES> @ + ;
VARIABLE v
CREATE store 12 ALLOT
42 CONSTANT answer
7 VALUE seven
DEFER act
' DUP IS act
DEFER idle
1 2 2CONSTANT pair

=== a primitive says what it is; two loops back to one BEGIN (CS-PICK) show as two BEGINs there; branches that cross (CS-ROLL) show their offsets
--- file src.fs
: ?repeat ( dest -- dest ) 0 cs-pick postpone until ; immediate
: tangle ( n -- ) begin 1- dup 5 < ?repeat dup 0> while repeat drop ;
: cross ( a b -- ) if 1 if 2 [ 1 cs-roll ] then 3 then 4 ;
see dup see tangle see cross
--- stdout
CODE DUP \ a primitive, built-in machine code
END-CODE
: tangle
  BEGIN  BEGIN  1- DUP 5 <
         UNTIL
         DUP 0>
  WHILE
  REPEAT
  DROP ;
: cross 0BRANCH [ 28 , ] 1 0BRANCH [ 20 , ] 2 3 4 ;

=== every word of the dictionary lists without an error
--- file src.fs
variable failures  0 failures !
: see-all ( -- )
    latest @ begin ?dup while dup ['] (see-definition) catch if drop 1 failures +! then @ repeat ;
: check ( -- ) failures @ 0<> abort" a listing failed" ;
see-all check
