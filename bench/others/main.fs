\ Runs the benchmark program loaded before it (gforth's, or one of
\ bench/others), as gforth's own runs do with -e "main bye".
main
