#!/bin/sh
# docs/tarnwick.1 renders without a warning, has the sections a reader
# looks for, and documents every switch that --help lists.
#   man_page.sh TARNWICK MAN_PAGE
set -u
tarnwick=$1 page=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "CONSOLE KEYS" "EXIT STATUS" FILES EXAMPLES \
               "DIFFERENCES FROM STANDARD FORTH"; do
    grep -qx "\.SH \"*$section\"*" "$page" || fail "no section $section"
done

# Each switch of --help's table has its own .TP entry: .B or .BI and the
# name, its dashes written \-.
for switch in $("$tarnwick" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
    escaped=$(printf '%s' "$switch" | sed 's/-/\\\\-/g')
    grep -q "^\.BI* $escaped\( \|$\)" "$page" || fail "OPTIONS has no entry for $switch"
done

# The exit statuses: each of the default mode's has an entry of its own,
# and the script's 1 is there.
for status in 0 10 2; do
    grep -qx "\.B $status" "$page" || fail "EXIT STATUS has no entry for $status"
done
grep -q "1 after an error" "$page" || fail "EXIT STATUS does not give a script error's 1"

[ $failures -eq 0 ] || exit 1
echo "the man page renders cleanly and documents every switch"
