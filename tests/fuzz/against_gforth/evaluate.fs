\ EVALUATE, word lists, POSTPONE and IMMEDIATE meta-programming, :NONAME
s" 1 2 + ." evaluate cr
: ev ( -- ) s" 10 20 *" evaluate ; ev . cr
s" : sq dup * ;" evaluate 7 sq . cr
s" 5 sq ." evaluate cr
wordlist constant extra
extra set-current : hidden-word ( -- ) ." found hidden" ; forth-wordlist set-current
s" hidden-word" extra search-wordlist . execute cr
s" hidden-word" forth-wordlist search-wordlist . cr
get-order extra swap 1+ set-order hidden-word cr previous
s" dup" forth-wordlist search-wordlist nip . cr
: my-until postpone 0= postpone until ; immediate
: countup ( n -- ) 0 begin dup . 1+ 2dup = my-until 2drop ; 3 countup cr
: unless- postpone 0= postpone if ; immediate
: test-unless- ( f -- ) unless- ." false" else ." true" then ; 0 test-unless- -1 test-unless- cr
: compile-plus postpone + ; immediate
: adder 3 4 compile-plus ; adder . cr
: lit-test [ 6 7 * ] literal ; lit-test . cr
: now ." now" ; immediate
: later now ; cr
:noname ( a b -- c ) 2dup + * ; constant xt1
3 4 xt1 execute . cr
create ops ' + , ' - , ' * ,
: do-op ( a b i -- c ) cells ops + @ execute ; 10 3 0 do-op . 10 3 1 do-op . 10 3 2 do-op . cr
: [x] ( -- ) ." compiled-imm" ; immediate
: use-x [x] ; cr
: post-imm postpone [x] ; post-imm cr
: state? state @ 0<> ; state? . : st [ state @ 0<> ] literal ; st . cr
: tick-test ['] dup execute ; 5 tick-test . . cr
' dup execute . . cr
s" 2 3 4" evaluate + + . cr
: gen ( n -- ) 0 ?do s" 1" evaluate loop ; 3 gen + + . cr
vocabulary voc  also voc definitions : vw ." in voc" ; previous definitions
also voc vw previous cr
: compile-n ( n -- ) postpone literal ; immediate
: seven [ 7 ] compile-n ; seven . cr
