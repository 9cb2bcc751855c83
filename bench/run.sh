#!/usr/bin/env bash
# Times Tarnwick with hyperfine: start-up (the prelude interpreted, empty
# input), and a few programs. Usage: bench/run.sh [BINARY] [extra .fs...]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/tarnwick}
shift || true

if ! command -v hyperfine >/dev/null; then
  echo "bench: installing hyperfine" >&2
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -q hyperfine; else sudo apt-get install -y -q hyperfine; fi
fi

programs=(bench/fib.fs bench/loops.fs bench/compile.fs "$@")
commands=("$binary </dev/null" "build/tarnwick-bare </dev/null")
for program in "${programs[@]}"; do commands+=("$binary /f:$program </dev/null"); done

hyperfine --warmup 3 --ignore-failure --shell=bash --export-markdown bench/last-run.md "${commands[@]}"
