\ A small class hierarchy on gforth's mini-oof.fs.
object class
  cell var count-of
  method describe ( o -- )
  method bump ( n o -- )
end-class counter
:noname ( o -- ) ." counter at " count-of @ . ; counter defines describe
:noname ( n o -- ) count-of +! ; counter defines bump
counter class
  method reset ( o -- )
end-class resettable
:noname ( o -- ) ." resettable at " count-of @ . ; resettable defines describe
:noname ( o -- ) 0 swap count-of ! ; resettable defines reset
counter new constant c1  0 c1 count-of !
resettable new constant c2  c2 reset
5 c1 bump 7 c1 bump c1 describe cr
3 c2 bump c2 describe c2 reset c2 describe cr
: each ( -- ) c1 describe c2 describe ; each cr
