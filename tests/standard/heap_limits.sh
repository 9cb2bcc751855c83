#!/bin/bash
# The standard mode with its host memory used up after start-up, under a
# small address space (ulimit -v): by small ALLOCATEd blocks until one is
# refused, then thousands of definitions; by small or large blocks, then
# definitions, then the blocks given back and a definition more (twice
# for the small ones, whose wholly free regions go back to the system).
# Each definition that finds the memory short is refused with -8
# (Dictionary overflow) and the session goes on: no abort, no other
# message, status 0, and the words defined after the memory came back
# work.
#
#   heap_limits.sh BINARY SWITCH...
BIN=$(realpath "$1")
shift
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
FAILED=0
LIMIT_KIB=40000

definitions() {  # N one-line definitions
    local i
    for ((i = 1; i <= $1; i++)); do echo ": w$i $i ;"; done
}
{
    echo ': eat ( -- n ) 0 begin 16 allocate 0= while drop 1+ repeat drop ;'
    echo 'eat 0> .'
    definitions 20000
    echo 'w1 w2 + .'
    echo 'bye'
} >small.in
# given-back.in SIZE: blocks of SIZE bytes kept in a list until one is
# refused, definitions, the blocks freed, a definition, and once more.
given_back() {
    echo 'variable chain  0 chain !'
    echo ": eat ( -- n ) 0 begin $1 allocate 0= while chain @ over ! chain ! 1+ repeat drop ;"
    echo ': give-back ( -- ) chain @ begin ?dup while dup @ swap free throw repeat 0 chain ! ;'
    echo 'eat 0> .'
    definitions 20000
    echo 'give-back'
    echo ': after 42 ;  after .'
    echo 'eat 0> . give-back  : later 43 ;  later .'
    echo 'bye'
}
given_back 70000 >large.in
given_back 16 >small-back.in

# check SESSION WANTED...: the session under the limit; each WANTED, a
# line of its standard output, must be there, and standard error must
# hold only refused definitions, at least one.
check() {
    local session=$1 wanted missing=0
    shift
    (ulimit -v $LIMIT_KIB; exec "$BIN" "${SWITCHES[@]}" <"$session" >out 2>err)
    local status=$?
    for wanted in "$@"; do grep -qxF -- "$wanted" out || missing=1; done
    if [ $status != 0 ] || [ $missing = 1 ] || [ ! -s err ] ||
        grep -vqE '^stdin:[0-9]+: Dictionary overflow$' err || ! grep -qxF -- '-1  ok' out; then
        echo "FAIL (${SWITCHES[*]}) $session: status $status"
        echo "--- standard output (the lines other than ok):"
        grep -vx ' ok' out | head -c 600
        echo "--- standard error:"
        sort err | uniq -c | head -c 600
        FAILED=1
    fi
}
SWITCHES=("$@")
check small.in '3  ok'
check large.in '42  ok' '-1 43  ok'
check small-back.in '42  ok' '-1 43  ok'
[ $FAILED = 0 ] && echo "heap limits: all cases passed (${SWITCHES[*]})"
exit $FAILED
