#!/bin/sh
# docs/glossary.md against the code and the running system: every section
# lists its source's words with the stack comments of the code, and the
# names of the glossary are exactly those WORDS lists, in the default mode
# and with each switch that adds a section of its own.
#   glossary.sh TARNWICK GLOSSARY_TOOL SOURCE_ROOT
set -u
absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }
tarnwick=$(absolute "$1") tool=$(absolute "$2") root=$(absolute "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$tool" check "$root" "$root/docs/glossary.md" || failures=$((failures + 1))

printf 'WORDS BYE\n' >"$work/words.fs"

# listed SWITCH...: the names WORDS lists, one a line, sorted. Script
# mode runs words.fs as its script; otherwise WORDS is typed after the
# banner, which ends with "OK ".
listed() {
    case " $* " in
        *" --script "*) (cd "$work" && "$tarnwick" "$@" words.fs) ;;
        *) "$tarnwick" "$@" <"$work/words.fs" | sed -n '/^OK /,$p' | sed '1s/^OK //; /^BYE EXECUTED\.$/d' ;;
    esac | tr ' ' '\n' | sed '/^$/d' | sort
}

# compare SWITCH...
compare() {
    listed "$@" >"$work/listed"
    "$tool" names "$root/docs/glossary.md" "$@" | sort >"$work/glossary"
    if ! cmp -s "$work/listed" "$work/glossary"; then
        echo "FAIL: ${*:-no switch}: the glossary and WORDS differ (< WORDS, > glossary):"
        diff "$work/listed" "$work/glossary" | grep '^[<>]' | head -20
        failures=$((failures + 1))
    fi
}

compare
for switch in $(sed -n 's/^Switch: `\(--[a-z-]*\)`.*/\1/p' "$root/docs/glossary.md" | sort -u); do
    compare "$switch"
done

[ $failures -eq 0 ] || exit 1
echo "the glossary matches the code and WORDS"
