#!/bin/sh
# The prelude's INLINE names the built-in words whose code it cannot copy
# in a list of its own, which the build writes from the word table: the
# rows of machine/words.def whose code column is REFUSED(n), in the order
# of n, where prelude/10-assembler.fs has the line "\ @inline_refusals.fs".
# Checks that the embedded prelude (BUILD_DIR/prelude_lines.cpp) lists
# those words in that order, no more and no fewer, and that the program
# refuses each of them that a name finds (a word the prelude defined again
# as a colon word is refused as one).
# Usage: unmovable_words.sh SOURCE_DIR BUILD_DIR
src=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed -n 's/^BUILTIN("\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, [A-Z]*, [A-Z]*, REFUSED(\([0-9]*\)), .*/\2 \1/p' \
    "$src/machine/words.def" | sort -n | cut -d' ' -f2 > "$work/table"
sed -n '/^    ": INLINE /,/(INLINE) ;"/p' "$build/prelude_lines.cpp" |
    grep -o "\['\] [^ ]* = OR" | sed "s/^\['\] //; s/ = OR\$//" > "$work/prelude"

if [ ! -s "$work/prelude" ] || [ ! -s "$work/table" ]; then
    echo "FAIL: no list found in the embedded prelude's INLINE or no REFUSED row in the table"
    exit 1
fi
if ! diff "$work/table" "$work/prelude" > "$work/diff"; then
    echo "FAIL: machine/words.def's REFUSED rows (<) and the embedded prelude's INLINE (>) differ:"
    cat "$work/diff"
    exit 1
fi

: > "$work/expected"
while read -r name; do
    printf ': X INLINE %s ;CODE\n' "$name"
done < "$work/table" > "$work/input"
"$build/tarnwick" < "$work/input" 2>&1 | grep -o 'Cannot INLINE .*' > "$work/refused"
while read -r name; do
    grep -qxF -e "Cannot INLINE $name" -e "Cannot INLINE FORTH words" "$work/refused" || echo "$name" >> "$work/expected"
done < "$work/table"
if [ "$(wc -l < "$work/refused")" -ne "$(wc -l < "$work/table")" ] || [ -s "$work/expected" ]; then
    echo "FAIL: INLINE did not refuse every REFUSED word; its answers:"
    cat "$work/refused"
    exit 1
fi
echo "unmovable words: the prelude's $(wc -l < "$work/prelude") agree with the table and are refused"
