#!/bin/sh
# The standard mode's SEE reads a body's cells into items with a list of
# its own of the words that an operand follows ((CELL-ITEM) in
# standard/lib/06-see.fs), since each is shown its own way; the word
# table's operand column (machine/words.def, mode_words.def) is the fact.
# Every word of the table that the standard mode has with an operand
# must be in that list and read its operand as the column says: a CELL
# as the cell after it, an OFFSET as a branch target, a STRING as a
# counted string. (['] is there by the cell the mode's ['] compiles.)
# Usage: operand_words.sh SOURCE_DIR
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed -n 's/^\(MODE_BUILTIN(\(MODE_STANDARD\), \|BUILTIN(\)"\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, [A-Z]*, \(CELL\|OFFSET\|STRING\), .*/\3 \4/p' \
    "$src/machine/words.def" "$src/machine/mode_words.def" > "$work/table"
sed -n '/^: (CELL-ITEM) /,/ENDCASE ;/p' "$src/standard/lib/06-see.fs" > "$work/see"
if [ ! -s "$work/table" ] || [ ! -s "$work/see" ]; then
    echo "FAIL: no operand rows in the table or no (CELL-ITEM) in standard/lib/06-see.fs"
    exit 1
fi
bad=0
while read -r name operand; do
    case $name in
        "[']") line=$(grep -F '(TICK-CELL) @ OF' "$work/see") ;;
        *) line=$(grep -F "['] $name OF" "$work/see") ;;
    esac
    case $operand in
        CELL) reads='OVER CELL+ @ ROT (PAST-OPERAND)' ;;
        OFFSET) reads='OVER (BRANCH-TARGET) ROT (PAST-OPERAND)' ;;
        STRING) reads='(STRING-END)' ;;
    esac
    if [ -z "$line" ]; then
        echo "FAIL: $name has an operand ($operand) and SEE's (CELL-ITEM) does not name it"
        bad=$((bad + 1))
    elif ! printf '%s\n' "$line" | grep -qF -e "$reads"; then
        echo "FAIL: $name: SEE's (CELL-ITEM) does not read its $operand operand: $line"
        bad=$((bad + 1))
    fi
done < "$work/table"
[ "$bad" -eq 0 ] || exit 1
echo "operand words: SEE reads the $(wc -l < "$work/table") words with an operand as the table says"
