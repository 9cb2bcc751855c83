#!/bin/sh
# The other test programs of Debian's gforth package (test/*.fs: POSTPONE,
# DOUBLE, STRING, DEFER, CORE EXT), read from the installed package and
# run in the standard mode with this directory's counting tester. They
# use a few gforth words that are not standard (d<> str= ...): the
# definitions below supply them, in standard Forth.
#
#   gforth_tests.sh BINARY SWITCH...     (--standard, maybe --native too)
#
# Each program must report "PASSED n OF n" with the count given here,
# write nothing to standard error and end with status 0.

set -u
case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
shift
here=$(cd "$(dirname "$0")" && pwd)

suite=$(ls -d /usr/share/gforth/*/test 2>/dev/null | head -n 1)
if [ -z "$suite" ]; then
    echo "FAIL: no /usr/share/gforth/*/test (tools/install-deps.sh installs gforth)"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gforth_tests.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
# The programs REQUIRE ./tester.fs: in the work directory that is ours.
for program in coretest postpone dbltest string deferred coreext coremore; do
    cp "$suite/$program.fs" "$work/" || exit 2
done
cp "$here/hayes_tester.fs" "$work/tester.fs"
# coremore.fs takes MAX-N and MAX-U from gforth's environment word list.
sed -i 's/^environment-wordlist >order$/2147483647 constant max-n  -1 constant max-u/' "$work/coremore.fs"
cat >"$work/gforth-words.fs" <<'WORDS'
: d<> ( d1 d2 -- flag ) d= 0= ;
: d> ( d1 d2 -- flag ) 2swap d< ;
: d>= ( d1 d2 -- flag ) d< 0= ;
: d<= ( d1 d2 -- flag ) 2swap d< 0= ;
: du> ( ud1 ud2 -- flag ) 2swap du< ;
: du>= ( ud1 ud2 -- flag ) du< 0= ;
: du<= ( ud1 ud2 -- flag ) 2swap du< 0= ;
: str= ( addr1 u1 addr2 u2 -- flag ) compare 0= ;
WORDS

failures=0
# check NAME EXPECTED FILE...: run the files after the tester, as /f: files
check() {
    name=$1 expected=$2
    shift 2
    args=""
    for file in gforth-words.fs tester.fs "$@"; do args="$args /f:$file"; done
    # shellcheck disable=SC2086
    (cd "$work" && printf 'HAYES-SUMMARY\n' | "$binary" $switches $args >"$name.out" 2>"$name.err")
    status=$?
    summary=$(grep '^PASSED ' "$work/$name.out")
    if [ "$summary" != "PASSED $expected OF $expected " ] || [ -s "$work/$name.err" ] || [ $status -ne 0 ]; then
        echo "FAIL: $name: ${summary:-no summary}, status $status"
        grep -E 'INCORRECT RESULT|WRONG NUMBER' "$work/$name.out"
        cat "$work/$name.err"
        failures=$((failures + 1))
    else
        echo "$name: $summary"
    fi
}
switches="$*"
check postpone 824 coretest.fs postpone.fs
check dbltest 716 dbltest.fs
check string 7 string.fs
check deferred 18 deferred.fs
check coreext 4 coreext.fs
check coremore 8 coremore.fs
[ $failures -eq 0 ]
