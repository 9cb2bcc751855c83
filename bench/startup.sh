#!/usr/bin/env bash
# The start-up side by side (docs/performance.md, "The standard mode's
# start-up from an image"): callgrind's instruction counts and one
# hyperfine run of the standard mode from its image, reading its library
# (TARNWICK_IMAGE=off, through env, whose own start is in its figure), the
# default mode and pforth (given a file holding bye: at the end of its
# input it does not stop). Usage: bench/startup.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/tarnwick}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo bye >"$work/bye.fs"

runs=("$binary --standard -e bye" "$binary --standard --native -e bye"
      "$binary --standard --script $work/bye.fs" "env TARNWICK_IMAGE=off $binary --standard -e bye" "$binary")
command -v pforth >/dev/null && runs+=("pforth -q $work/bye.fs")

echo "instructions (callgrind, whole process, standard input empty):"
for run in "${runs[@]}"; do
    # env's own instructions are not counted: its setting goes to valgrind
    settings=()
    command=$run
    if [[ $command == "env "* ]]; then
        command=${command#env }
        settings=("${command%% *}")
        command=${command#* }
    fi
    # shellcheck disable=SC2086  # each run is words
    count=$(env "${settings[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null $command </dev/null 2>&1 |
        awk '/refs:/ {print $4}' || true)
    printf '  %-12s %s\n' "$count" "${run//$work\//}"
done
hyperfine -N -i --warmup 20 --runs 300 "${runs[@]}"
