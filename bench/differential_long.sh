#!/usr/bin/env bash
# The differential test of native mode at length: random programs from the
# fuzz generator must print the same with --native as without.
# Usage: bench/differential_long.sh [PROGRAMS] [SEED]   (default 5000, 1)
# Runs in parallel, one slice of 500 programs per job.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-5000}
seed=${2:-1}
make -s build >/dev/null
bin=$PWD/build/tarnwick
jobs=$(nproc)
seq 0 500 $((count - 1)) | xargs -P "$jobs" -I{} \
    build/tests/tarnwick_differential "$bin" --seed "$seed" --first {} --count 500 \
    >"${TMPDIR:-/tmp}/differential.$$" || true
grep -a -A40 '^DIFFERS' "${TMPDIR:-/tmp}/differential.$$" | head -200 || true
status=0
awk '/programs, .* compared/ { p += $1; c += $3; d += $5 }
     END { printf "%d programs, %d compared, %d differed\n", p, c, d; exit d > 0 }' \
    "${TMPDIR:-/tmp}/differential.$$" || status=1
rm -f "${TMPDIR:-/tmp}/differential.$$"
exit $status
