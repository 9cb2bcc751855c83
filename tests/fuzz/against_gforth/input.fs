\ Reading piped standard input with ACCEPT and KEY
create line 80 allot
: read-line? ( -- u flag ) line 80 accept dup 0> ;
: sum-lines ( -- ) 0 begin line 80 accept dup while line swap evaluate + repeat drop . cr ;
: echo-upper ( -- ) line 80 accept line swap bounds ?do i c@ dup [char] a [char] z 1+ within if 32 - then emit loop cr ;
echo-upper
sum-lines
: count-keys ( -- n ) 0 begin key dup [char] . <> while drop 1+ repeat drop ;
count-keys . cr
line 80 accept line swap type cr
: parse-nums ( -- ) line 80 accept line swap
  begin dup while 0. 2swap >number 2swap d>s . dup if 1 /string then repeat 2drop cr ;
parse-nums
