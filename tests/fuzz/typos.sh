#!/usr/bin/env bash
# Typos never kill the system: each line of typos.txt (undefined words,
# unbalanced control structures, stack underflow inside definitions,
# ' nosuch, huge numbers, a BASE of 0, 0 0 /, ALLOT abuse, strings
# without an end, missing files, deep recursion, ...) is typed at the
# console of every mode (--standard, --standard --native, --native and
# the default mode) and run as a script (--script, each mode). No run may
# end by a signal, hang, or say "terminate"; in the standard modes the
# console must go on to the next line, which prints ALIVE (a line marked
# "~ " takes the lines after it on purpose: a string, a definition or
# KEY, and is only checked for a clean end).
#
#   typos.sh BINARY        (the lines run side by side, one job per core)
#
# Prints each failure and "typos: N lines, M failed"; status 0 when none.
set -u
if [ "${1:-}" = --one ]; then
    binary=$2 number=$3 line=$4
    work=$(mktemp -d "${TMPDIR:-/tmp}/typos.XXXXXX") || exit 2
    trap 'rm -rf "$work"' EXIT
    cd "$work" || exit 2
    eats=false
    case $line in "~ "*) eats=true; line=${line#"~ "} ;; esac
    failed=0
    report() {  # report MODE STATUS
        echo "FAIL: line $number ($line), $1: status $2"
        head -c 300 err.txt; echo
        failed=1
    }
    for mode in "--standard" "--standard --native" "--native" ""; do
        printf '%s\n." ALIVE" CR\n' "$line" >in.txt
        # shellcheck disable=SC2086
        timeout 10 "$binary" $mode <in.txt >out.txt 2>err.txt
        status=$?
        if [ $status -ge 124 ] || grep -qi 'terminate\|segmentation\|core dumped' err.txt; then
            report "console ${mode:-default}" $status
        elif [ "${mode#--standard}" != "$mode" ] && ! $eats && ! grep -q ALIVE out.txt; then
            report "console ${mode:-default}, no next line" $status
        fi
        printf '%s\n' "$line" >s.fs
        # shellcheck disable=SC2086
        timeout 10 "$binary" $mode --script s.fs </dev/null >out.txt 2>err.txt
        status=$?
        if [ $status -ge 124 ] || grep -qi 'terminate\|segmentation\|core dumped' err.txt; then
            report "script ${mode:-default}" $status
        fi
    done
    exit $failed
fi

case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
lines=$(grep -c '' "$here/typos.txt")
failures=$(awk '{ printf "%d\t%s\n", NR, $0 }' "$here/typos.txt" | tr '\n' '\0' |
    xargs -0 -P "$(nproc)" -I{} bash -c 'IFS=$(printf "\t") read -r n l <<<"$1"; bash "$0" --one "$2" "$n" "$l"' \
        "$here/typos.sh" {} "$binary" | tee /dev/stderr | grep -c '^FAIL')
echo "typos: $lines lines, $failures failed"
[ "$failures" -eq 0 ]
