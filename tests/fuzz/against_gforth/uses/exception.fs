\ EXCEPTION as compat/exception.fs defines it: new throw codes, caught.
s" first" exception constant first-error
s" second" exception constant second-error
first-error second-error - . cr
: fails ( n -- ) throw ;
: try ( n -- ) ['] fails catch dup first-error = if ." first " then second-error = if ." second " then ;
first-error try second-error try 0 try cr
