#!/bin/sh
# John Hayes' core test suite, read from the installed gforth package, run
# in the standard mode with this directory's counting tester; then, if
# named, more of the package's test files that build on it.
#
#   hayes_core.sh BINARY EXPECTED [FILE...]
#
# Passes when the summary reads "PASSED EXPECTED OF EXPECTED", nothing went
# to standard error and the run ended with status 0. HAYES_SWITCHES (say
# --native) go after --standard.

set -u
binary=$1
expected=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

suite=$(ls /usr/share/gforth/*/test/coretest.fs 2>/dev/null | head -n 1)
if [ -z "$suite" ]; then
    echo "FAIL: no /usr/share/gforth/*/test/coretest.fs (tools/install-deps.sh installs gforth)"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/hayes_core.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

more=
for file in "$@"; do more="$more /f:$(dirname "$suite")/$file"; done
# coretest.fs redefines GDX on purpose: as under gforth, warnings off
# keeps standard error for failures.
# shellcheck disable=SC2086 # the file arguments are split on purpose
printf 'HAYES-SUMMARY\n' | "$binary" --standard ${HAYES_SWITCHES:-} -e 'warnings off' "/f:$here/hayes_tester.fs" "/f:$suite" $more \
    > "$work/out" 2> "$work/err"
status=$?

summary=$(grep '^PASSED ' "$work/out")
failures=0
if [ "$summary" != "PASSED $expected OF $expected " ]; then
    echo "FAIL: expected PASSED $expected OF $expected, got: ${summary:-no summary}"
    grep -E 'INCORRECT RESULT|WRONG NUMBER' "$work/out"
    failures=1
fi
if [ -s "$work/err" ]; then
    echo "FAIL: standard error:"
    cat "$work/err"
    failures=1
fi
if [ $status -ne 0 ]; then
    echo "FAIL: exit status $status"
    failures=1
fi
[ $failures -eq 0 ] && echo "$summary"
exit $failures
