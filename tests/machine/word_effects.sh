#!/bin/sh
# The stack-effect columns of the word table (machine/words.def,
# machine/mode_words.def) against the header comments of the words' code,
# as the glossary tool reads them (NAME ( before -- after ) ( R: ... )).
# A column CELLS(in, out) must give the counts of the comment's cells,
# a double-cell item (d, ud, d1, ...) counting two and a quoted item
# ("name") none; VARIES is the column of any word whose count depends on
# what it finds, and of any whose comment has no fixed count (i*x, ...,
# alternatives of different sizes). A word without an R: part in its
# comment leaves the return stack as it found it: the same in and out
# (I reads one cell there, J three).
# Usage: word_effects.sh SOURCE_DIR GLOSSARY_TOOL
src=$1
glossary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    "$glossary" rows "$src" machine/words.def
    for mode in MODE_SCRIPT MODE_NATIVE MODE_STANDARD; do
        "$glossary" rows "$src" machine/mode_words.def $mode
    done
} > "$work/comments" || { echo "FAIL: the glossary tool could not read the tables"; exit 1; }
# name TAB data column TAB return column, from both tables
sed -n 's/^\(MODE_\)\{0,1\}BUILTIN(\([A-Z_]*, \)\{0,1\}"\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, [A-Z]*, [A-Z]*, [A-Z]*\(([0-9]*)\)\{0,1\}, \(CELLS([0-9]*, [0-9]*)\|VARIES\), \(CELLS([0-9]*, [0-9]*)\|VARIES\)).*/\3\t\5\t\6/p' \
    "$src/machine/words.def" "$src/machine/mode_words.def" | sed 's/\\"/"/g; s/\\\\/\\/g' > "$work/columns"
rows=$(grep -c '^\(MODE_\)\{0,1\}BUILTIN(' "$src/machine/words.def" "$src/machine/mode_words.def" | awk -F: '{ n += $2 } END { print n }')
if [ "$(wc -l < "$work/columns")" -ne "$rows" ]; then
    echo "FAIL: $(wc -l < "$work/columns") of the tables' $rows rows have the columns CELLS(in, out) or VARIES"
    exit 1
fi

awk -F '\t' '
    function side(items,   n, i, t, count, alt, c) {
        n = split(items, t, " ")
        count = 0; alt = -1
        for (i = 1; i <= n; i++) {
            if (t[i] ~ /^"/) continue
            if (t[i] == "..." || t[i] == "i*x" || t[i] == "any") return -1
            if (t[i] == "|") {
                if (alt >= 0 && alt != count) return -1
                alt = count; count = 0; continue
            }
            count += t[i] ~ /^(-?u?d[0-9]*)$/ ? 2 : 1
        }
        if (alt >= 0 && alt != count) return -1
        return count
    }
    # "in out" of the part of a comment, or "varies"
    function counts(body,   p, before, after) {
        p = index(body, "--")
        if (p == 0 || index(substr(body, p + 2), "--") != 0) return "varies"
        before = side(substr(body, 1, p - 1)); after = side(substr(body, p + 2))
        return before < 0 || after < 0 ? "varies" : before " " after
    }
    function column(text) {
        if (text == "VARIES") return "varies"
        gsub(/CELLS\(|\)|,/, "", text)
        return text
    }
    FNR == NR {
        # | `NAME` | `( ... ) ( R: ... )` | description |
        line = $0
        sub(/^\| `/, "", line)
        name = substr(line, 1, index(line, "` | `") - 1)
        gsub(/\\\|/, "|", name)
        effect = substr(line, index(line, "` | `") + 5)
        effect = substr(effect, 1, index(effect, "`") - 1)
        gsub(/\\\|/, "|", effect)
        gsub(/[a-z]+\([a-z0-9]*\)/, "x", effect)   # sqrt(r) is one item
        data[name] = ""; ret[name] = ""
        while (match(effect, /\([^()]*\)/)) {
            part = substr(effect, RSTART + 1, RLENGTH - 2)
            effect = substr(effect, RSTART + RLENGTH)
            if (part ~ /^ *R:/) { sub(/^ *R:/, "", part); ret[name] = counts(part) }
            else if (part ~ /^ *F:/) continue
            else data[name] = counts(part)
        }
        if (data[name] == "") data[name] = "0 0"
        seen[name] = 1
        next
    }
    {
        name = $1; d = column($2); r = column($3)
        if (!(name in seen)) { printf "FAIL: %s: no header comment found\n", name; bad++; next }
        if (d != "varies" && d != data[name]) {
            printf "FAIL: %s: the table says CELLS(%s) on the data stack, its comment ( %s )\n", name, d, data[name]; bad++
        }
        if (ret[name] == "") {
            split(r, io, " ")
            if (r != "varies" && io[1] != io[2]) {
                printf "FAIL: %s: the table says CELLS(%s) on the return stack, its comment no R: part\n", name, r; bad++
            }
        } else if (r != "varies" && r != ret[name]) {
            printf "FAIL: %s: the table says CELLS(%s) on the return stack, its comment ( R: %s )\n", name, r, ret[name]; bad++
        }
        checked++
    }
    END {
        if (bad) { printf "%d effect(s) differ from the comments\n", bad; exit 1 }
        printf "word effects: %d rows agree with their comments\n", checked
    }
' "$work/comments" "$work/columns"
