#!/usr/bin/env bash
# How long Ctrl-C takes to stop a word that waits in a host call: an open
# of a fifo nobody writes, a read of an empty fifo, a write to a full one.
# For each, RUNS times: start the word, send SIGINT once it waits, and
# time until "THROW -28" is in the output. Prints the median and the
# worst in milliseconds (the polling adds up to about a millisecond).
# Then, in each mode, a /f: file whose open waits: the time from SIGINT
# to the end of the process (its input is BYE), the report included.
#
# Usage: bench/interrupt_latency.sh [RUNS] [BINARY]
set -euo pipefail
runs=${1:-20}
binary=$(realpath "${2:-build/tarnwick}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf ': TEST-MODE ;\n' >quiet.fs

now_us() { echo $(($(date +%s%N) / 1000)); }

# measure NAME LINE: LINE is the Forth line that waits.
measure() {
    local name=$1 line=$2 times=() i pid t0
    for ((i = 0; i < runs; i++)); do
        rm -f ff in out
        mkfifo ff in
        "$binary" /f:quiet.fs <in >out 2>&1 &
        pid=$!
        exec 7>in
        [ "$name" = open ] || exec 8<>ff
        printf '%s\n' "$line" >&7
        sleep 0.2
        t0=$(now_us)
        kill -INT "$pid"
        until grep -q 'THROW -28' out; do sleep 0.0005; done
        times+=($(($(now_us) - t0)))
        exec 7>&-
        [ "$name" = open ] || exec 8>&-
        wait "$pid" || true
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk -v name="$name" '{t[NR] = $1} END {printf "%-6s median %.1f ms, worst %.1f ms (%d runs)\n", name, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000, NR}'
}

measure open 'S" ff" R/O OPEN-FILE'
measure read 'S" ff" R/O OPEN-FILE DROP CONSTANT F HERE 10 F READ-FILE'
measure write 'S" ff" O_WRONLY OPEN-FILE DROP CONSTANT F : W BEGIN 100 HERE F SYS_WRITE SYSCALL3 DROP AGAIN ; W'

# measure_load SWITCHES...: /f:ff, nobody writing ff; the time to the exit.
measure_load() {
    local times=() i pid t0 wait
    for ((i = 0; i < runs; i++)); do
        rm -f ff
        mkfifo ff
        printf 'BYE\n' >in.txt
        "$binary" "$@" /f:quiet.fs /f:ff <in.txt >out 2>&1 &
        pid=$!
        for ((wait = 0; wait < 5000; wait++)); do  # until it waits in openat, at most 5 s
            [ "$(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null)" = 295 ] && break
            sleep 0.001
        done
        t0=$(now_us)
        kill -INT "$pid"
        wait "$pid" || true
        times+=($(($(now_us) - t0)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk -v name="/f: ${*:-(default)}" '{t[NR] = $1} END {printf "%-26s median %.1f ms, worst %.1f ms (%d runs)\n", name, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000, NR}'
}

measure_load
measure_load --native
measure_load --standard
measure_load --standard --native
