#!/usr/bin/env bash
# Programs others wrote, and programs in styles bench/native.sh does not
# cover, in one hyperfine run side by side: gforth's own benchmarks read
# from where Debian's gforth-common installs them (never copied here), run
# unchanged with `main`, and bench/others/*.fs, each with
#   tarnwick --standard, tarnwick --standard --native, gforth-fast,
# and, where bench/c has one, the same program in C (gcc -O2 -m32); the
# programs written in the words both dialects share (queens, collatz,
# catch, recurse, case, xtable) also
# with tarnwick --native in its own dialect.
# Usage: bench/others.sh [BINARY] [PROGRAM...]   (default build/tarnwick)
# Writes bench/others-last-run.md (hyperfine's table) and prints
#   program  standard  std-native  gforth-fast  C  native/gforth  native/C
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/tarnwick}
shift || true
gforth_dir=$(dirname "$(dpkg -L gforth-common 2>/dev/null | grep '/siev\.fs$' | head -1)")
gforth=$(command -v gforth-fast || true)
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(siev bubble matrix fib lists dsort fnv queens collatz
                                      locals double floats strings catch recurse case numout values xtable)
both_dialects=" queens collatz catch recurse case xtable "

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_of() {  # the program's file, and what goes before it
  case $1 in
    siev|bubble|fib) echo "$gforth_dir/$1.fs" ;;
    matrix) echo "bench/others/cell.fs $gforth_dir/matrix.fs" ;;
    *) echo "bench/others/$1.fs" ;;
  esac
}
commands=()
for program in "${programs[@]}"; do
  files=$(source_of "$program")
  loads=""
  for file in $files; do loads+=" /f:$file"; done
  commands+=("$binary --standard$loads /f:bench/others/main.fs"
             "$binary --standard --native$loads /f:bench/others/main.fs")
  [[ $both_dialects == *" $program "* ]] && commands+=("$binary --native$loads /f:bench/others/main-default.fs")
  [ -n "$gforth" ] && commands+=("$gforth $files -e main -e bye")
  if [ -f "bench/c/$program.c" ]; then
    gcc -O2 -m32 -o "$work/$program" "bench/c/$program.c"
    commands+=("$work/$program")
  fi
done
json="$work/run.json"
hyperfine --warmup 3 --min-runs 10 --ignore-failure -N --style basic \
  --export-json "$json" --export-markdown bench/others-last-run.md "${commands[@]}" >&2

python3 - "$json" "$binary" "$gforth" "$work" "${programs[@]}" <<'PY'
import json, sys
path, binary, gforth, work, programs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
results = json.load(open(path))["results"]
def ms(prefix):
    for r in results:
        if r["command"].startswith(prefix):
            return r["mean"] * 1000
    return None
def shown(x): return f"{x:7.1f}ms" if x is not None else f"{'-':>9}"
def ratio(a, b): return f"{a / b:9.2f}" if a is not None and b else f"{'-':>9}"
print(f"{'program':9} {'standard':>9} {'std-nat':>9} {'gforth':>9} {'C -O2':>9} {'n/gforth':>9} {'n/C':>9} {'s/gforth':>9}")
for p in programs:
    # the commands in the order they were laid out: the first that names p
    std = next((r["mean"] * 1000 for r in results if r["command"].startswith(f"{binary} --standard /") and
                (f"/{p}.fs" in r["command"])), None)
    nat = next((r["mean"] * 1000 for r in results if r["command"].startswith(f"{binary} --standard --native") and
                (f"/{p}.fs" in r["command"])), None)
    gf = next((r["mean"] * 1000 for r in results if gforth and r["command"].startswith(gforth) and
               (f"/{p}.fs" in r["command"])), None)
    c = ms(f"{work}/{p}")
    print(f"{p:9} {shown(std)} {shown(nat)} {shown(gf)} {shown(c)} {ratio(nat, gf)} {ratio(nat, c)} {ratio(std, gf)}")
own = [(p, next((r["mean"] * 1000 for r in results if r["command"].startswith(f"{binary} --native /") and
                 f"/{p}.fs" in r["command"]), None)) for p in programs]
own = [(p, t) for p, t in own if t is not None]
if own:
    print(f"\n{'own dialect':11} {'--native':>9} {'n/gforth':>9} {'n/C':>9}")
    for p, t in own:
        gf = next((r["mean"] * 1000 for r in results if gforth and r["command"].startswith(gforth) and
                   f"/{p}.fs" in r["command"]), None)
        print(f"{p:11} {shown(t)} {ratio(t, gf)} {ratio(t, ms(f'{work}/{p}'))}")
PY
