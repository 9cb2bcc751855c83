#!/usr/bin/env bash
# How compiling many definitions grows with their number: N times
# `: Wk k 1+ ;` loaded as a file, N = 4,000 to 32,000, in the native
# modes (and the default mode where its data area holds them). Each
# translation asks the header index for the words its body calls, so it
# costs the same however many words came before: with --standard --native
# the whole run grows in proportion to N. Without --standard the name
# search of the default mode's interpreter walks the dictionary for each
# name it reads, threaded or native alike, and that walk is what grows
# faster than N there.
#
# Usage: bench/native_compile.sh [RUNS] [BINARY]
# Prints, per mode and N, the best of RUNS runs in seconds and the ratio
# to the figure for half as many definitions (2.0 means linear).
set -euo pipefail
runs=${1:-3}
binary=$(realpath "${2:-build/tarnwick}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
counts=(4000 8000 16000 32000)

for n in "${counts[@]}"; do
    {
        echo ': TEST-MODE ;'
        for ((k = 1; k <= n; k++)); do echo ": W$k $k 1+ ;"; done
        echo 'BYE'
    } >"$work/w$n.fs"
done

best_time() {  # best_time FILE SWITCHES...: seconds, or "-" if the run failed
    local file=$1 best="" t0 t1 t
    shift
    for ((i = 0; i < runs; i++)); do
        t0=$(date +%s%N)
        "$binary" "$@" "/f:$file" </dev/null >/dev/null 2>&1 || { echo -; return; }
        t1=$(date +%s%N)
        t=$(((t1 - t0) / 1000))
        [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
    done
    echo "$best"
}

printf '%-22s %8s %10s %7s\n' mode N seconds ratio
for mode in "" "--native" "--standard" "--standard --native"; do
    previous=""
    for n in "${counts[@]}"; do
        # shellcheck disable=SC2086
        us=$(best_time "$work/w$n.fs" $mode)
        if [ "$us" = - ]; then
            printf '%-22s %8d %10s %7s\n' "${mode:-(default)}" "$n" "full" -
            previous=""
            continue
        fi
        ratio=-
        [ -n "$previous" ] && ratio=$(awk "BEGIN { printf \"%.2f\", $us / $previous }")
        printf '%-22s %8d %10s %7s\n' "${mode:-(default)}" "$n" "$(awk "BEGIN { printf \"%.3f\", $us / 1e6 }")" "$ratio"
        previous=$us
    done
done
