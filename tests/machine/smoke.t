The smallest life of the machine: output, the stack print and the exits.

=== emit and the stack print
--- stdin
65 EMIT 66 EMIT 1 2 3 .S
--- stdout noeol
AB( 1 2 3 ) END OF FILE
Enter to continue...

=== bye
--- stdin
BYE 65 EMIT
--- stdout esc noeol
\nBYE EXECUTED.\n
--- status
0
