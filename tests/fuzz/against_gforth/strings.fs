\ Strings: S" S\" SEARCH COMPARE /STRING -TRAILING MOVE CMOVE
s" hello" type cr
s\" tab\there\x41\"q\"" type cr
s\" \a\b\e\f\l\m\q\r\v\z" nip . cr
s" abcdef" 2 /string type cr
s" trail   " -trailing type ." |" cr
s" hello world" s" o w" search . . drop cr
s" hello world" s" xyz" search . . drop cr
s" abc" s" abc" compare . s" abc" s" abd" compare . s" abd" s" abc" compare . s" ab" s" abc" compare . s" abc" s" ab" compare . cr
create b1 20 allot  s" move me" b1 swap move b1 7 type cr
s" cmove" b1 swap cmove b1 5 type cr
b1 10 blank b1 10 type ." |" cr
: count-char ( addr u c -- n ) 0 2swap bounds ?do over i c@ = if 1+ then loop nip ;
s" mississippi" char s count-char . cr
: rev ( addr u -- ) begin dup while 2dup 1- + c@ emit 1- repeat 2drop ; s" stressed" rev cr
: cs c" counted" ; cs count type cr
: up ( addr u -- ) bounds ?do i c@ dup [char] a [char] z 1+ within if 32 - then emit loop ; s" MixEd CaSe" up cr
s" 12345" 0. 2swap >number nip nip d. cr
pad 0 2dup s" abc" pad swap move drop 3 type cr
: str= ( a u a u -- f ) compare 0= ; s" x" s" x" str= . cr

