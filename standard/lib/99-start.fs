\ Tarnwick standard library, its last lines: load the /f: files, then the
\ console gets its ok prompts.
: (LOAD-ARGS) ( -- )
    ARGC 1 ?DO I ARGV 2DUP =/f: 0= IF 2DROP UNLOOP EXIT THEN 3 /STRING INCLUDED LOOP ;
-1 (PROMPTS) !
(LOAD-ARGS)
