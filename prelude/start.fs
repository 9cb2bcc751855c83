\ Tarnwick prelude, its last lines: they start the run once every
\ definition is in place, load the /f: files, print the banner and hand
\ over to the console.
LOAD-ALL
WELCOME
HIDE WELCOME
