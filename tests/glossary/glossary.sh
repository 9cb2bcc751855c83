#!/bin/sh
# docs/glossary.md against the code and the running system: every section
# lists its source's words with the stack comments of the code, and the
# names of the glossary are exactly those WORDS lists, in the default mode
# and in every mode a switch turns on: a mode that adds words needs its
# section.
#   glossary.sh TARNWICK GLOSSARY_TOOL SOURCE_ROOT
set -u
absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }
tarnwick=$(absolute "$1") tool=$(absolute "$2") root=$(absolute "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$tool" check "$root" "$root/docs/glossary.md" || failures=$((failures + 1))

# The check itself notices a stack effect that is not the code's.
sed 's/^| `DUP` | `( a -- a a )`/| `DUP` | `( a -- a )`/' "$root/docs/glossary.md" >"$work/wrong.md"
if cmp -s "$root/docs/glossary.md" "$work/wrong.md" || "$tool" check "$root" "$work/wrong.md" 2>/dev/null; then
    echo "FAIL: the check passes a glossary with a wrong stack effect for DUP"
    failures=$((failures + 1))
fi

printf 'WORDS BYE\n' >"$work/words.fs"

# listed [SWITCH...]: the names WORDS lists, one a line, sorted: typed at
# the console after the banner (which ends with "OK ") without switches,
# else run as a script with the switches before --script.
listed() {
    if [ $# -eq 0 ]; then
        "$tarnwick" <"$work/words.fs" | sed -n '/^OK /,$p' | sed '1s/^OK //; /^BYE EXECUTED\.$/d'
    else
        (cd "$work" && "$tarnwick" "$@" words.fs)
    fi | tr ' ' '\n' | sed '/^$/d' | sort
}

# compare [SWITCH...]
compare() {
    listed "$@" >"$work/listed"
    "$tool" names "$root/docs/glossary.md" "$@" | sort >"$work/glossary"
    if ! cmp -s "$work/listed" "$work/glossary"; then
        echo "FAIL: ${*:-no switch}: the glossary and WORDS differ (< WORDS, > glossary):"
        diff "$work/listed" "$work/glossary" | grep '^[<>]' | head -20
        failures=$((failures + 1))
    fi
}

# Every mode --help lists, each on its own, with the script's words too.
compare
compare --script
for switch in $("$tarnwick" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
    case $switch in --help | --version | --script) continue ;; esac
    compare "$switch" --script
done

[ $failures -eq 0 ] || exit 1
echo "the glossary matches the code and WORDS"
