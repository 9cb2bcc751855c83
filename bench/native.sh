#!/usr/bin/env bash
# Native mode against the default mode and gforth-fast: each benchmark
# program timed by hyperfine in one run, side by side, then the ratios.
# The programs run without a shell (hyperfine -N, which gives them no
# input): a shell's own start-up would be part of every figure.
# Usage: bench/native.sh [BINARY]      (default build/tarnwick)
# Writes bench/native-last-run.md (hyperfine's table) and prints
#   program  default  native  gforth-fast  native/gforth  native/default
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/tarnwick}
programs=(fib sieve sort matrix loops strings)
gforth=$(command -v gforth-fast || true)

commands=("$binary" "$binary --native")
for program in "${programs[@]}"; do
  commands+=("$binary /f:bench/$program.fs" "$binary --native /f:bench/$program.fs")
  [ -n "$gforth" ] && commands+=("$gforth bench/$program.fs")
done
json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine --warmup 3 --min-runs 10 --ignore-failure -N --style basic \
  --export-json "$json" --export-markdown bench/native-last-run.md "${commands[@]}" >&2

python3 - "$json" "$binary" "$gforth" "${programs[@]}" <<'PY'
import json, sys
path, binary, gforth, programs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
mean = {r["command"]: r["mean"] * 1000 for r in json.load(open(path))["results"]}
def ms(command): return mean.get(command)
print(f"{'program':10} {'default':>9} {'native':>9} {'gforth':>9} {'n/gforth':>9} {'n/default':>9}")
start = ms(binary), ms(f"{binary} --native")
print(f"{'start-up':10} {start[0]:8.2f}ms {start[1]:8.2f}ms {'':>9} {'':>9} {start[1] - start[0]:+8.2f}ms")
for program in programs:
    default = ms(f"{binary} /f:bench/{program}.fs")
    native = ms(f"{binary} --native /f:bench/{program}.fs")
    other = ms(f"{gforth} bench/{program}.fs") if gforth else None
    ratio = f"{native / other:9.2f}" if other else f"{'-':>9}"
    shown = f"{other:7.1f}ms" if other else f"{'-':>9}"
    print(f"{program:10} {default:7.1f}ms {native:7.1f}ms {shown} {ratio} {native / default:9.2f}")
PY
