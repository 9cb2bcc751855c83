\ Tarnwick prelude, section 11: help, the banner and file loading.

\ The help text, framed by empty lines.
: HELP ( -- )
    CR
    ." HELP word " CR
    ." This forth supports a single line editor for your commands and " CR
    ." supports the following editing keys: " CR
    ."   * The Ins key toggles character insert/overwrite mode of the editor. " CR
    ."   * The Backspace key deletes the key to the left of the keyboard cursor, " CR
    ."     moving the cursor and all chars to the right of the cursor left one " CR
    ."     position. " CR
    ."   * The Del key deletes the char under the cursor and moves all characters" CR
    ."     left. " CR
    ."   * Left and right arrow keys allow you to move the keyboard cursor in your " CR
    ."     command. " CR
    ."   * Up and down arrow keys allow you to recall commands already entered  " CR
    ."     for further editing and execution.  " CR
    ." NOTES: " CR
    ."   * Command line history is lost upon Quitting the system. " CR
    ."   * This forth is case sensitive. " CR
    CR ;

\ The banner, unless a loaded file defined TEST-MODE.
: WELCOME ( -- )
    S" TEST-MODE" (FIND) NOT IF
        ." Tarnwick VERSION " VERSION . CR
        UNUSED . ." CELLS REMAINING" CR
        HELP
        ." OK "
    THEN ;

\ Make the named file the next input; it is read once the current input
\ is used up. 0 on success, -1 if it cannot be opened.
: LOAD-FILE ( addr len -- 0 | -1 )
    R/O OPEN-FILE IF
        DROP -1
    ELSE
        KEYFD @ ?DUP IF CLOSE-FILE DROP THEN
        KEYFD ! 0
    THEN ;

\ True for a file argument: it starts with /f: (lower-case f only).
: =/f: ( addr len -- flag )
    3 < IF DROP FALSE EXIT THEN
    DUP C@ [CHAR] / <> IF DROP FALSE EXIT THEN
    DUP 1+ C@ [CHAR] f <> IF DROP FALSE EXIT THEN
    2 + C@ ':' = ;

VARIABLE FILEARG   \ the next command-line argument to look at

\ Load argument FILEARG if it is a file argument. Each loaded file's end
\ runs LOAD-ARG again, so the files load one after another.
: LOAD-ARG ( -- )
    FILEARG @ ARGC >= IF EXIT THEN
    FILEARG @ ARGV 2DUP =/f: IF
        3 - SWAP 3 + SWAP   \ the name after /f:
        ." Loading " 2DUP TELL CR
        LOAD-FILE DROP 1 FILEARG +!
    ELSE
        2DROP
    THEN ;

: LOAD-ALL ( -- ) 1 FILEARG ! LOAD-ARG ;
