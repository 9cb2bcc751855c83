#!/usr/bin/env bash
# The long fuzz run: many more random programs than the test suite's 400,
# from a seed range of their own, all run through the real binary. Prints
# the fuzzer's summary: how many programs ended through BYE or the end of
# input (survived) and how many crashed or hung; failing programs are
# printed and saved under OUT/fuzz-failures.
#
# Usage: bench/fuzz_long.sh [--standard] [--native] [COUNT] [SEED] [JOBS] [OUT]
#   --standard  the standard mode's programs, run with the switch
#   --native    the runs with --native (with --standard too, if given)
#   COUNT  programs to run (default 20000)
#   SEED   seed of the series (default 1000; the test suite uses 1)
#   JOBS   programs run at once (default: the number of processors)
#   OUT    where failures are saved (default build/fuzz-long)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=()
while [ "${1:-}" = --standard ] || [ "${1:-}" = --native ]; do
  mode+=(--switch "$1")
  shift
done
count=${1:-20000}
seed=${2:-1000}
jobs=${3:-$(nproc)}
out=${4:-build/fuzz-long}

cmake --build build --target tarnwick tarnwick_fuzz >/dev/null
mkdir -p "$out"
status=0
build/tests/tarnwick_fuzz build/tarnwick "${mode[@]}" --seed "$seed" --count "$count" --jobs "$jobs" --out "$out" |
  tee "$out/last-run.txt" || status=$?
exit "$status"
