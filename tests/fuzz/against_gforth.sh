#!/bin/sh
# gforth as the oracle: ordinary standard programs run under gforth and
# under Tarnwick's standard mode, threaded and with --native, with the same
# command line (FILE... -e LINE), and this directory's programs also as
# scripts (--script FILE); standard output and the exit status must be
# gforth's, and Tarnwick writes nothing to standard error.
#
#   against_gforth.sh BINARY [NAME...]     (default: every program)
#
# The programs are this directory's against_gforth/*.fs (standard input
# from NAME.in when there is one, else none), and programs of Debian's
# gforth package read from where it installs them (never copied here).
# gforth is a 64-bit system and Tarnwick a 32-bit one, and gforth divides
# floored where Tarnwick divides symmetric (docs/standard.md): the
# programs print nothing that depends on the cell's size and divide
# negative numbers only with FM/MOD or SM/REM.
set -u
case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
shift
here=$(cd "$(dirname "$0")" && pwd)
programs=$here/against_gforth
gforth_dir=$(ls -d /usr/share/gforth/*/test 2>/dev/null | head -n 1)
gforth_dir=${gforth_dir%/test}
if [ -z "$gforth_dir" ] || ! command -v gforth >/dev/null; then
    echo "FAIL: no gforth (tools/install-deps.sh installs it)"
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/against_gforth.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

failures=0
count=0
# compare NAME INPUT ARGUMENT...: gforth ARGUMENT... against each mode.
compare() {
    name=$1 input=$2
    shift 2
    (cd "$work" && gforth "$@" <"$input" >"$name.gforth" 2>"$name.gforth-err")
    expected_status=$?
    if [ $expected_status -ne 0 ]; then
        echo "FAIL: $name: gforth itself ends with status $expected_status:"
        head -5 "$work/$name.gforth-err"
        failures=$((failures + 1))
        return
    fi
    for switches in "--standard" "--standard --native" $scripts; do
        count=$((count + 1))
        case $switches in
            *--script) # the program alone, as a script: its end is the run's end
                # shellcheck disable=SC2046
                (cd "$work" && "$binary" $(printf %s "$switches" | tr + ' ') "$program" <"$input" >"$name.out" 2>"$name.err") ;;
            *)  # shellcheck disable=SC2086
                (cd "$work" && "$binary" $switches "$@" <"$input" >"$name.out" 2>"$name.err") ;;
        esac
        status=$?
        if cmp -s "$work/$name.gforth" "$work/$name.out" && [ ! -s "$work/$name.err" ] &&
           [ $status -eq $expected_status ]; then
            continue
        fi
        echo "FAIL: $name with $switches: status $status (gforth's $expected_status)"
        diff "$work/$name.gforth" "$work/$name.out" | head -10
        head -5 "$work/$name.err"
        failures=$((failures + 1))
    done
}
# wanted NAME: whether the command line asked for NAME (or for everything)
wanted() {
    [ $# -eq 1 ] && return 0
    want=$1
    shift
    for name in "$@"; do [ "$name" = "$want" ] && return 0; done
    return 1
}
asked="$*"

for program in "$programs"/*.fs; do
    name=$(basename "$program" .fs)
    # shellcheck disable=SC2086
    wanted "$name" $asked || continue
    input=/dev/null
    [ -f "$programs/$name.in" ] && input=$programs/$name.in
    # also as a script, in each mode (+ joins a switch set's words here)
    scripts="--standard+--script --standard+--native+--script"
    compare "$name" "$input" "$program" -e bye
done
scripts=""

# gforth's own programs, each with the line that runs it.
g=$gforth_dir
while IFS='|' read -r name files line; do
    # shellcheck disable=SC2086
    wanted "$name" $asked || continue
    set --
    for file in $files; do
        case $file in /*) set -- "$@" "$file" ;; *) set -- "$@" "$g/$file" ;; esac
    done
    # they redefine words on purpose: as under gforth, no warnings
    compare "$name" /dev/null -e "warnings off" "$@" -e "$line bye"
done <<LIST
gforth-siev|siev.fs|main flags 8190 + eflag ! primes . cr
gforth-bubble|bubble.fs|main .( sorted) cr
gforth-fib|fib.fs|main 25 fib . cr
gforth-matrix|matrix.fs|main imr @ . imr 39999 cells + @ . cr
gforth-compat-defer|compat/defer.fs test/deferred.fs|
gforth-compat-loops|compat/loops.fs $programs/uses/loops.fs|
gforth-compat-control|compat/control.fs $programs/uses/control.fs|
gforth-compat-exception|compat/exception.fs $programs/uses/exception.fs|
gforth-compat-strcomp|$programs/uses/gforth-comment.fs compat/strcomp.fs $programs/uses/strcomp.fs|
gforth-compat-anslocal|compat/anslocal.fs $programs/uses/anslocal.fs|
gforth-mini-oof|mini-oof.fs $programs/uses/mini-oof.fs|
LIST

echo "against gforth: $count runs, $failures failed"
[ $failures -eq 0 ]
