#!/bin/sh
# Runs every example of docs/tutorial.md and compares what it prints with
# the output shown after it. Fenced blocks, in order:
#   ```forth       Forth source, run as a script: tarnwick --script
#   ```sh          shell commands, run with the build directory on PATH
#   ```output      what the example before it prints (standard output and
#                  standard error together; blanks at line ends and empty
#                  lines at the end do not count)
#   ```file NAME   a file the later examples use
# All examples run in one directory, so files and scripts made by one
# are there for the next.
#   tutorial.sh TUTORIAL BUILD_DIR
set -u
tutorial=$1
bin_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/blocks" "$work/run"

awk -v dir="$work/blocks" '
    /^```/ && !inside {
        inside = 1; n++
        split(substr($0, 4), info, " ")
        kind = info[1]; name = info[2]
        file = sprintf("%s/%03d.%s", dir, n, kind)
        printf "" > file
        if (kind == "file") print name > (file ".name")
        next
    }
    /^```$/ && inside { inside = 0; close(file); next }
    inside { print >> file }
' "$tutorial"

failures=0 examples=0 pending=""
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
trimmed() { sed 's/[ 	]*$//' "$1"; }

for block in "$work"/blocks/*; do
    case $block in *.name) continue ;; esac
    kind=${block##*.}
    case $kind in
        file)
            cp "$block" "$work/run/$(cat "$block.name")" ;;
        forth | sh)
            [ -z "$pending" ] || fail "the example in $pending shows no output"
            pending=$block ;;
        output)
            [ -n "$pending" ] || { fail "output block $block follows no example"; continue; }
            examples=$((examples + 1))
            if [ "${pending##*.}" = forth ]; then
                cp "$pending" "$work/run/example.fs"
                (cd "$work/run" && "$bin_dir/tarnwick" --script example.fs) >"$work/got" 2>&1
            else
                (cd "$work/run" && PATH="$bin_dir:$PATH" sh "$pending") >"$work/got" 2>&1
            fi
            if [ "$(trimmed "$work/got")" != "$(trimmed "$block")" ]; then
                fail "the example before $(basename "$block") printed something else:"
                echo "--- example"; cat "$pending"
                echo "--- shown"; cat "$block"
                echo "--- printed"; cat "$work/got"
            fi
            pending="" ;;
        *)
            fail "unknown block kind $kind" ;;
    esac
done
[ -z "$pending" ] || fail "the last example shows no output"
[ $examples -gt 0 ] || fail "no examples found"

[ $failures -eq 0 ] || exit 1
echo "all $examples examples print what the tutorial shows"
