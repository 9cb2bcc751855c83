#!/bin/sh
# The prelude's INLINE names the built-in words whose code it cannot copy
# in a list of its own (prelude/10-assembler.fs, which keeps its text);
# the code column of machine/words.def marks them REFUSED(n). The words
# of the list are the table's REFUSED rows, no more and no fewer.
# Usage: unmovable_words.sh SOURCE_DIR
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed -n '/^: INLINE /,/(INLINE) ;/p' "$src/prelude/10-assembler.fs" |
    grep -o "\['\] [^ ]* = OR" | sed "s/^\['\] //; s/ = OR\$//" | sort > "$work/prelude"
sed -n 's/^BUILTIN("\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, [A-Z]*, [A-Z]*, REFUSED([0-9]*), .*/\1/p' "$src/machine/words.def" | sort > "$work/table"

if [ ! -s "$work/prelude" ]; then
    echo "FAIL: no list found in the prelude's INLINE"
    exit 1
fi
if ! diff "$work/table" "$work/prelude" > "$work/diff"; then
    echo "FAIL: machine/words.def (<) and the prelude's INLINE (>) differ:"
    cat "$work/diff"
    exit 1
fi
echo "unmovable words: the prelude's $(wc -l < "$work/prelude") agree with the table"
