\ gforth's \G, a comment to the end of the line, for its compat/ files.
: \G ( "ccc<eol>" -- ) postpone \ ; immediate
