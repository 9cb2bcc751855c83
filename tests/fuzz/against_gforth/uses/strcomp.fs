\ gforth's string comparisons as compat/strcomp.fs defines them.
s" abc" s" abc" str= . s" abc" s" abd" str= . s" ab" s" abc" str= . cr
s" abc" s" abd" str< . s" abd" s" abc" str< . s" ab" s" abc" str< . s" abc" s" abc" str< . cr
s" ab" s" abc" string-prefix? . s" abc" s" ab" string-prefix? . s" " s" x" string-prefix? . cr
: longest ( -- ) s" apple" s" apricot" 2over 2over str< if 2drop else 2swap 2drop then type ; longest cr
