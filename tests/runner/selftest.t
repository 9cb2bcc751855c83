The runner's own cases, run against /bin/sh: the defaults a file sets, and
what a case's own sections do to them.

--- args
-c
cat head.txt; printf '%s\n' "$WHO"; cat tail.txt; exit 3
--- file head.txt
[head
--- file tail.txt
tail]
--- env WHO
default
--- status
3
--- stdout-head
[head
--- stdout-tail
tail]

=== a case inherits every default
--- stdout
default

=== a case's env section replaces the default of that name
--- env WHO
own
--- stdout
own

=== a case's file section replaces the default of that path, and its head the head
--- file head.txt
(head
--- stdout-head
(head
--- stdout
default

=== a whole stdout leaves out the head and the tail
--- stdout whole
[head
default
tail]

=== a case's args and status replace the defaults
--- args
-c
cat head.txt; echo own
--- status
0
--- stdout-tail
--- stdout
own
