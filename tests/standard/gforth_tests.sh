#!/bin/sh
# The other test programs of Debian's gforth package (test/*.fs: POSTPONE,
# DOUBLE, STRING, DEFER, CORE EXT, the search order), read from the installed package and
# run in the standard mode with this directory's counting tester, and the
# package's example programs (the benchmarks, mini-oof, sokoban and oof,
# which are also run in gforth to compare the screens). They use a few
# gforth words that are not standard (d<> str= ...): the definitions
# below supply them, in standard Forth; CELL and NOOP the system has
# (standard/lib/08-common.fs).
#
#   gforth_tests.sh BINARY SWITCH...     (--standard, maybe --native too)
#
# Each test program must report "PASSED n OF n" with the count given here,
# each example print what it prints under gforth; all
# write nothing to standard error and end with status 0.

set -u
case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
shift
here=$(cd "$(dirname "$0")" && pwd)

suite=$(ls -d /usr/share/gforth/*/test 2>/dev/null | head -n 1)
examples=${suite%/test}
if [ -z "$suite" ]; then
    echo "FAIL: no /usr/share/gforth/*/test (tools/install-deps.sh installs gforth)"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gforth_tests.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
# The programs REQUIRE ./tester.fs: in the work directory that is ours.
for program in coretest postpone dbltest string deferred coreext coremore search; do
    cp "$suite/$program.fs" "$work/" || exit 2
done
cp "$here/hayes_tester.fs" "$work/tester.fs"
# coremore.fs takes MAX-N and MAX-U from gforth's environment word list.
sed -i 's/^environment-wordlist >order$/2147483647 constant max-n  -1 constant max-u/' "$work/coremore.fs"
# The programs redefine words on purpose (GDX, CELL, LIST): as under
# gforth, WARNINGS off keeps standard error for failures.
cat >"$work/gforth-words.fs" <<'WORDS'
warnings off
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
# The core suite and POSTPONE's tests: hayes_postpone_tests in tests/CMakeLists.txt.
check postpone 824 coretest.fs postpone.fs
check dbltest 716 dbltest.fs
check string 7 string.fs
check deferred 18 deferred.fs
check coreext 4 coreext.fs
check coremore 8 coremore.fs
check search 4 search.fs

# example NAME EXPECTED FILE... -- LINE: load the files, then LINE; the
# output must be EXPECTED (printf format).
example() {
    name=$1 expected=$2
    shift 2
    args=""
    while [ "$1" != "--" ]; do args="$args /f:$1"; shift; done
    printf '%s\n' "$2" >"$work/$name-run.fs"
    # shellcheck disable=SC2086
    (cd "$work" && "$binary" $switches /f:gforth-words.fs $args "/f:$name-run.fs" \
        </dev/null >"$name.out" 2>"$name.err")
    status=$?
    printf "$expected" >"$work/$name.expected"
    if ! cmp -s "$work/$name.expected" "$work/$name.out" || [ -s "$work/$name.err" ] || [ $status -ne 0 ]; then
        echo "FAIL: $name: status $status, output:"
        od -c "$work/$name.out" | head -5
        cat "$work/$name.err"
        failures=$((failures + 1))
    else
        echo "$name: as expected"
    fi
}
example bubble 'sorted\n' "$examples/bubble.fs" -- 'main .( sorted) cr'
example siev '1899 \n' "$examples/siev.fs" -- 'flags 8190 + eflag ! primes . cr'
example fib '10946 \n' "$examples/fib.fs" -- '20 fib . cr'
example matrix '1736 18660 \n' "$examples/matrix.fs" -- 'main imr @ . imr 39999 cells + @ . cr'
example mini-oof '\033[2J\033[1;1H\033[1;1Hthin foo\033[1m\033[2;1Hfat bar\033[0m' \
    "$examples/mini-oof.fs" "$examples/moof-exm.fs" -- ''
# gforth's objects.fs (on compat/struct.fs) builds its classes on word
# lists; it redefines a few gforth words on purpose, as it says.
printf 'warnings off\n' >"$work/warnings-off.fs"
example objects 'loaded\n' "$work/warnings-off.fs" "$examples/compat/struct.fs" "$examples/objects.fs" -- '.( loaded) cr'
# The package's float tests, through its ttester.fs: silent when they pass.
example float-tests '' "$suite/tester.fs" "$suite/float.fs" -- ''

# like_gforth NAME KEYS FILE -- LINE: load FILE and run LINE with KEYS as
# standard input (KEY reads them), in Tarnwick (after gforth-words.fs) and
# in gforth itself: the output must be the same.
like_gforth() {
    name=$1 keys=$2 file=$3 line=$5
    printf '%s\n' "$keys" >"$work/$name.keys"
    printf '%s bye\n' "$line" >"$work/$name-run.fs"
    (cd "$work" && gforth -e 'warnings off' "$file" -e "$line bye" <"$name.keys" >"$name.gforth" 2>&1)
    # shellcheck disable=SC2086
    (cd "$work" && "$binary" $switches /f:gforth-words.fs "/f:$file" "/f:$name-run.fs" <"$name.keys" >"$name.out" 2>"$name.err")
    status=$?
    if ! cmp -s "$work/$name.gforth" "$work/$name.out" || [ -s "$work/$name.err" ] || [ $status -ne 0 ]; then
        echo "FAIL: $name: status $status; gforth's output, then Tarnwick's:"
        od -c "$work/$name.gforth" | head -3
        od -c "$work/$name.out" | head -3
        cat "$work/$name.err"
        failures=$((failures + 1))
    else
        echo "$name: as in gforth"
    fi
}
like_gforth sokoban 'llkkhhjj?hq' "$examples/sokoban.fs" -- sokoban
# gforth's object system oof.fs builds on word lists and the search order.
like_gforth oof '' "$examples/oof.fs" -- "include $examples/oofsampl.fs"
# F. FE. FS. at several precisions, as gforth prints them (where gforth's
# own digits are exact: up to 15 of them, no infinities).
cat >"$work/float-output.fs" <<'FLOATS'
1e f. 1.5e f. 123.456e f. 1e10 f. 1e-5 f. 1e20 f. 1e-20 f. 0e f. -0e f. -1.5e f. 0.1e f. 2e 3e f/ f. cr
1e fe. 123.456e fe. 1e10 fe. 1e-5 fe. 12345e fe. 0e fe. -0e fe. 1e 3e f/ fe. -2.5e-7 fe. cr
1e fs. 123.456e fs. 1e10 fs. 1e-5 fs. 0e fs. -0e fs. 1e 3e f/ fs. -2.5e-7 fs. cr
5 set-precision 1e 3e f/ f. 1e 3e f/ fe. 123456789e f. 123456789e fe. 123456789e fs. 0.000123456789e f. cr
1 set-precision 2e 3e f/ f. 9.5e f. 0.5e f. 1.5e f. 2.5e f. 95e fs. 0.03e f. cr
8 set-precision 3.14159265e fe. 299792458e fe. 6.02214076e23 fs. -1.602176634e-19 fe. pi f. cr
15 set-precision 1e300 fs. 1.7976931348623157e308 fs. 5e-324 fs. 2.2250738585072014e-308 fe. cr
2e fsqrt f. 1e fexp f. 2e fln f. 0.5e fsin f. 1e fatan 4e f* f. 2e 10e f** f. 1e -1e fatan2 fs. cr
3.9e f>s . -3.9e f>s . 1e10 f>d d. 2.5e fround f. -2.5e floor f. 1e 2e f< . 1e 1.0000001e -0.001e f~ . cr
FLOATS
like_gforth float-output '' float-output.fs -- ''
[ $failures -eq 0 ]
