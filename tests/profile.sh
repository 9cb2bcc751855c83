#!/bin/sh
# --profile names the hot word of a small program first, in every mode,
# for a script and for a console session, on standard error; standard
# output is the program's own. The shares depend on the machine, so only
# the order is checked: the word that does nearly all the work comes first.
# Usage: profile.sh TARNWICK
tarnwick=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# The default mode's names are case-sensitive: the program is written in
# capitals, which the standard mode reads too. HOT runs through EXECUTE:
# native code expands a small word in line, and its time is then its
# caller's.
cat > "$dir/hot.fs" <<'PROGRAM'
: HOT ( n -- n' ) 4000000 0 DO I XOR LOOP ;
: WARM ( n -- n' ) 100000 0 DO I + LOOP ;
: MAIN ( -- ) 0 40 0 DO ['] HOT EXECUTE WARM LOOP DROP ." done" CR ;
MAIN
PROGRAM

# check NAME EXPECTED-STATUS COMMAND...: stdout starts with "done" (the
# console adds its prompt), stderr's first line is the summary and its
# second the hot word.
check() {
    name=$1 expected=$2
    shift 2
    "$@" > "$dir/out" 2> "$dir/err" < "${input:-/dev/null}"
    status=$?
    first=$(sed -n 1p "$dir/err")
    hot=$(sed -n 2p "$dir/err" | sed 's/^ *[0-9.]*% *//')
    if [ "$status" != "$expected" ] || [ "$(sed -n 1p "$dir/out")" != "done" ] ||
       ! expr "$first" : 'profile: [0-9]* samples in [0-9]* ms of CPU time$' > /dev/null || [ "$hot" != HOT ]; then
        echo "FAIL $name: status $status, stdout:"; cat "$dir/out"; echo "stderr:"; cat "$dir/err"
        failures=$((failures + 1))
    fi
}

for switches in "" "--native" "--standard" "--standard --native"; do
    # shellcheck disable=SC2086  # the switches are words
    input= check "script $switches" 0 "$tarnwick" $switches --profile --script "$dir/hot.fs"
done
# A console session: the report comes when the session ends (BYE).
printf 'INCLUDE %s\nBYE\n' "$dir/hot.fs" > "$dir/console"
input="$dir/console" check "console --standard" 0 "$tarnwick" --standard --profile

# Without the switch there is no report.
"$tarnwick" --standard --script "$dir/hot.fs" > /dev/null 2> "$dir/err"
if [ -s "$dir/err" ]; then echo "FAIL: a report without --profile:"; cat "$dir/err"; failures=$((failures + 1)); fi

[ "$failures" = 0 ] && echo "profile: all passed"
[ "$failures" = 0 ]
