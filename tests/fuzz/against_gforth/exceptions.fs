\ CATCH and THROW: nested frames, stack restoration, ABORT"
: t0 ( -- ) 0 throw ." not thrown " ;
' t0 catch . cr
: t1 ( n -- ) dup 0< if -99 throw then drop ;
5 ' t1 catch . -5 ' t1 catch . . cr
: inner ( -- ) 1 2 3 7 throw ;
: middle ( -- n ) 10 20 ['] inner catch ;
: outer ( -- ) middle . . . cr ;
outer
: deep ( n -- ) dup 0= if 55 throw then 1- recurse ;
: try-deep ( -- ) 100 ['] deep catch . depth . drop cr ; try-deep
: rethrow ( -- ) ['] inner catch ?dup if 1000 + throw then ;
' rethrow catch . cr
: ab ( -- ) 1 abort" bad thing" ;
' ab catch . cr
: ab0 ( -- ) 0 abort" never" ." fine" ;
' ab0 catch . cr
: a2 ( -- ) abort ;
' a2 catch . cr
: div ( a b -- q ) / ;
: safe-div ( a b -- q|0 ) ['] div catch if 2drop 0 then ;
10 2 safe-div . cr
variable log
: logged ( xt -- ) catch log ! ;
: boom ( -- ) 3 throw ;
' boom logged log @ . cr
: cleanup ( -- ) ['] boom catch drop ." cleaned " ;
cleanup cr
: multi ( n -- ) case 1 of 11 throw endof 2 of 22 throw endof endcase ;
: try-multi ( -- ) 3 0 do i ['] multi catch dup . if drop then loop ; try-multi cr
: depthy 1 2 3 ['] boom catch . depth . 2drop drop ; depthy cr
: frames ( -- ) 0 3 0 do i ['] t1 catch + loop . ; frames cr depth . cr
: s-throw ( -- ) s" x" 2drop -1 throw ;
' s-throw catch . cr
: str-in-catch ( -- ) s" payload" ['] type catch . ; str-in-catch cr
-2 ' throw catch . depth . cr
