The runner's own cases for facts (CASE_FIXTURES/facts, here
tests/runner/facts), run against /bin/sh: a fact by name, a fact that
names another, sums and products with a number fact, and hexadecimal.

--- status
0

=== a fact by name, and a fact that names another
--- stdin
echo 300
echo count 300
--- stdout
{{COUNT}}
{{LINE}}

=== a number fact plus, minus and times a number, and a number less it
--- stdin
echo 305 295 1200 400
--- stdout
{{COUNT+5}} {{COUNT-5}} {{COUNT*4}} {{1000-COUNT*2}}

=== a number fact in upper-case hexadecimal, alone and derived
--- stdin
echo 12C 4B0
--- stdout
{{COUNT:HEX}} {{COUNT*4:HEX}}
