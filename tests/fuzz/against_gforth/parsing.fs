\ Parsing words: WORD PARSE PARSE-NAME >IN SOURCE CHAR, and conditional compilation
: next-word ( "w" -- ) bl word count type ; next-word hello cr
: up-to-comma ( "text," -- ) [char] , parse type ; up-to-comma some text, cr
: name. ( "w" -- ) parse-name type ; name.    spaced  cr
: rest ( -- ) source >in @ /string type source nip >in ! ; rest of this line
cr
: skip-next ( -- ) parse-name 2drop ; skip-next ignored ." shown" cr
[defined] dup . [undefined] nosuchword . cr
1 [if] ." yes" [else] ." no" [then] cr
0 [if] ." yes" [else] ." no" [then] cr
1 [if] 0 [if] ." a" [else] ." b" [then] [else] ." c" [then] cr
[defined] nosuch [if] ." has" [else] ." has not" [then] cr
: str-lit s" literal string" ; str-lit type cr
: dot-paren ( -- ) ; .( printed now) cr
char x emit char yz emit cr
: counted ( -- ) bl word dup c@ . count type ; counted abcdef cr
: fnd ( "w" -- ) bl word find nip . ; fnd dup fnd if fnd nosuch cr
: >in-trick ( -- ) >in @ parse-name type >in ! parse-name type ; >in-trick twice cr
\ a comment line
( a paren comment ) ." after" cr
: multi ( -- ) 3 0 do ." x" loop ; multi cr
marker forget-me : temp ." temp" ; temp forget-me
[defined] temp . cr
