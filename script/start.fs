\ Script mode's start line: RUN-SCRIPT is hidden before it runs, and
\ reads the script itself once the rest of this line is used up.
' RUN-SCRIPT HIDE RUN-SCRIPT EXECUTE
