The runner's own cases for a shared defaults file, run against /bin/sh:
its sections come first, the file's own defaults replace them kind by
kind, and a case's sections replace both.

--- defaults selftest.defaults
--- env WHERE
file

=== a case inherits the shared defaults and the file's own
--- stdout
shared|file

=== a case's env section replaces a shared default of that name
--- env WHO
own
--- stdout
own|file

=== a case's args and head replace the shared ones
--- args
-c
echo own
--- status
0
--- stdout-head
--- stdout
own
