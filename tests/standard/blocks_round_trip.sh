#!/bin/sh
# Blocks written in one run and read in the next: a run that ends with
# BYE after UPDATE, one that ends at the end of its input, a script's end,
# each without FLUSH, leave their blocks in blocks.fb.
#
#   blocks_round_trip.sh BINARY SWITCH...
set -u
case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/blocks_round_trip.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
status=0
check() { # what expected actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
        status=1
    fi
}
printf 's" by bye" 1 block swap cmove update bye\n' | "$binary" "$@" >/dev/null
printf 's" at the end" 2 block swap cmove update\n' | "$binary" "$@" >/dev/null
printf 's" a script" 3 block swap cmove update\n' >script.fs
"$binary" "$@" --script script.fs </dev/null
got=$(printf '1 block 6 type space 2 block 10 type space 3 block 8 type cr bye\n' | "$binary" "$@")
check "blocks read back" "by bye at the end a script" "$got"
check "the file's size" "4096" "$(wc -c <blocks.fb | tr -d ' ')"
[ $status = 0 ] && echo "PASS blocks round trip"
exit $status
