The ways the program ends: BYE, the SYS_EXIT service with any code, and
the end of console input. Code 0 prints "\nBYE EXECUTED.\n" and ends at
once; code 10 prints "END OF FILE", any other code "EXIT CODE: " and the
code in signed decimal; all but 0 then print "\nEnter to continue...",
take one character from standard input and exit with the code.

=== BYE prints its message and exits with status 0
--- stdin
BYE
--- stdout esc noeol
\nBYE EXECUTED.\n
--- status
0

=== words after BYE on the same line and later lines are never read
--- stdin
65 EMIT BYE 66 EMIT
67 EMIT
--- stdout esc noeol
A\nBYE EXECUTED.\n
--- status
0

=== BYE inside a colon word ends the program there
--- stdin
: T 65 EMIT BYE 66 EMIT ;
T 67 EMIT
--- stdout esc noeol
A\nBYE EXECUTED.\n
--- status
0

=== BYE with cells on the stack still exits with 0
--- stdin
1 2 3 BYE
--- stdout esc noeol
\nBYE EXECUTED.\n
--- status
0

=== 0 SYS_EXIT SYSCALL1 behaves exactly like BYE
--- stdin
0 SYS_EXIT SYSCALL1 65 EMIT
66 EMIT
--- stdout esc noeol
\nBYE EXECUTED.\n
--- status
0

=== 10 SYS_EXIT SYSCALL1 says END OF FILE although input has not ended
--- stdin
10 SYS_EXIT SYSCALL1 65 EMIT
66 EMIT
67 EMIT
--- stdout noeol
END OF FILE
Enter to continue...
--- status
10

=== the pause after code 10 takes one character and interprets nothing more
--- stdin
65 EMIT 10 SYS_EXIT SYSCALL1
BYE
--- stdout noeol
AEND OF FILE
Enter to continue...
--- status
10

=== SYS_EXIT with 3 prints the code and exits with status 3
--- stdin
3 SYS_EXIT SYSCALL1 65 EMIT
BYE
--- stdout noeol
EXIT CODE: 3
Enter to continue...
--- status
3

=== SYS_EXIT with -1 prints the code signed and exits with status 255
--- stdin
-1 SYS_EXIT SYSCALL1
--- stdout noeol
EXIT CODE: -1
Enter to continue...
--- status
255

=== SYS_EXIT with 255 exits with status 255
--- stdin
255 SYS_EXIT SYSCALL1
--- stdout noeol
EXIT CODE: 255
Enter to continue...
--- status
255

=== SYS_EXIT with 256 prints 256 and the host keeps only the low 8 bits
--- stdin
256 SYS_EXIT SYSCALL1
--- stdout noeol
EXIT CODE: 256
Enter to continue...
--- status
0

=== SYS_EXIT with a large negative code
--- stdin
-2147483648 SYS_EXIT SYSCALL1
--- stdout noeol
EXIT CODE: -2147483648
Enter to continue...
--- status
0

=== SYS_EXIT inside a colon word after output
--- stdin
: T 65 EMIT 1 2 .S 7 SYS_EXIT SYSCALL1 66 EMIT ;
T 67 EMIT
--- stdout noeol
A( 1 2 ) EXIT CODE: 7
Enter to continue...
--- status
7

=== empty input ends the program with END OF FILE and status 10
--- stdout noeol
END OF FILE
Enter to continue...
--- status
10

=== the end of input follows the output of the last line
--- stdin
65 EMIT 1 .S
66 EMIT
--- stdout noeol
A( 1 ) BEND OF FILE
Enter to continue...
--- status
10

=== the end of input in the middle of a definition still ends with status 10
--- stdin
: T 65 EMIT
--- stdout noeol
END OF FILE
Enter to continue...
--- status
10
