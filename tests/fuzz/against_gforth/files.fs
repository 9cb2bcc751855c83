\ Writing and reading a file
s" /tmp/tarnwick-oracle-test.txt" 2constant fname
: write-it ( -- ) fname w/o create-file throw >r
  s" first line" r@ write-line throw
  s" second line" r@ write-line throw
  s" 12345" r@ write-file throw
  r> close-file throw ;
write-it
create lbuf 100 allot
: read-it ( -- ) fname r/o open-file throw >r
  begin lbuf 100 r@ read-line throw while lbuf swap type ." |" repeat drop
  r> close-file throw ;
read-it cr
: size-of ( -- ) fname r/o open-file throw dup file-size throw d. close-file throw ; size-of cr
: read-all ( -- ) fname r/o open-file throw >r lbuf 100 r@ read-file throw . r> close-file throw ; read-all cr
: reposition ( -- ) fname r/o open-file throw >r 6. r@ reposition-file throw lbuf 4 r@ read-file throw lbuf swap type r@ file-position throw d. r> close-file throw ; reposition cr
fname file-status nip 0= . cr
: append-it ( -- ) fname r/w open-file throw >r r@ file-size throw r@ reposition-file throw s" tail" r@ write-file throw r> close-file throw ; append-it
size-of cr
fname delete-file . fname file-status nip 0= . cr
s" /nonexistent/x" r/o open-file nip 0= . cr
