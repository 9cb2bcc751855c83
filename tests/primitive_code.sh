#!/bin/sh
# The machine-code contract of the built-in primitives.
#
#   primitive_code.sh BINARY
#
# BINARY is the machine with an empty prelude (tarnwick-bare). The script
# walks the dictionary from LATEST inside the running program and prints
# each word's name and codeword; then it reads the routines from the
# binary's symbol table (each primitive's machine code is the symbol
# code_<label>, with an ELF size) and checks, for every word whose
# codeword is not DOCOL:
#   - the codeword is the start of a code_ routine;
#   - the routine ends with NEXT, the bytes AD FF 20, and holds no earlier
#     AD FF 20 at any byte offset (EXECUTE ends with the jump FF 20 alone
#     and holds no AD FF 20 at all);
#   - a routine fit for copying into a code word makes no call or jump by
#     relative address to anything outside its own bytes (the SYSCALL
#     words call their service through a register);
#   - the stack, arithmetic, comparison and logic words of short_words
#     (below; primitives/stack.S and arithmetic.S say so too, for theirs) have at most 13
#     bytes before their NEXT.
# The modes' words whose rows in machine/mode_words.def say COPY are
# checked the same way, from their code_ routines.
# Every violation is reported with the word's name; the exit status is 1
# if there was any.
#
# Tools: nm and objdump (override with NM=... OBJDUMP=...).

set -u

if [ $# -ne 1 ]; then
    echo "usage: $0 BINARY" >&2
    exit 2
fi
binary=$1
if [ ! -x "$binary" ]; then
    echo "FAIL: $binary is not an executable file"
    exit 1
fi
NM=${NM:-nm}
OBJDUMP=${OBJDUMP:-objdump}

work=$(mktemp -d "${TMPDIR:-/tmp}/primitive_code.XXXXXX") || exit 2
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
failures=0

# ---------------------------------------------------------------- the walk
# One line per header, newest first: the name, a space, then the stack
# print "( header codeword ) ". The first line gives DOCOL's value. The
# bare machine's dictionary is the rows of machine/words.def.
builtins=$(grep -c '^BUILTIN(' "$(dirname "$0")/../machine/words.def")
{
    echo 'DOCOL .S DROP 10 EMIT'
    echo 'LATEST @'
    i=0
    while [ $i -lt "$builtins" ]; do
        echo 'DUP 5 + OVER 4+ C@ 31 AND TELL 32 EMIT DUP >CFA @ .S DROP 10 EMIT @'
        i=$((i + 1))
    done
    echo '.S'
} > "$work/walk.fs"

"$binary" < "$work/walk.fs" > "$work/walk.out" 2> "$work/walk.err"
status=$?
if [ $status -ne 10 ] || [ -s "$work/walk.err" ]; then
    echo "FAIL: the dictionary walk ended with status $status"
    cat "$work/walk.err"
    exit 1
fi

# name codeword (unsigned decimal), one per line; the DOCOL value first.
awk -v last=$((builtins + 1)) '
    function unsigned(v) { v = v + 0; return v < 0 ? v + 4294967296 : v }
    NR == 1 { printf "=DOCOL %.0f\n", unsigned($2); next }
    NR <= last {
        p = index($0, " ( ")
        name = substr($0, 1, p - 1)
        split(substr($0, p + 3), f, " ")
        printf "%s %.0f\n", name, unsigned(f[2])
        next
    }
    NR == last + 1 { print "END", $0 }
' "$work/walk.out" > "$work/words"

docol=$(awk '$1 == "=DOCOL" { print $2 }' "$work/words")
if ! grep -q '^END ( 0 ) END OF FILE' "$work/words"; then
    fail "the walk from LATEST does not end with a zero link after $builtins words"
fi
sed -e '1d' -e '/^END /d' "$work/words" > "$work/entries"
count=$(wc -l < "$work/entries")
if [ "$count" -ne "$builtins" ]; then
    fail "the walk gave $count words instead of $builtins"
fi

# The colon words of the table (: ; >DFA HIDE QUIT), and only they, have
# DOCOL as their codeword.
awk -v d="$docol" '$2 == d { print $1 }' "$work/entries" | sort > "$work/colon"
sed -n 's/^BUILTIN("\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, COLON, .*/\1/p' "$(dirname "$0")/../machine/words.def" |
    sort > "$work/colon.expected"
if ! cmp -s "$work/colon" "$work/colon.expected"; then
    fail "the words with DOCOL as codeword are: $(tr '\n' ' ' < "$work/colon")"
fi

# ---------------------------------------------------------------- the binary
# code_ symbols with a size: address (decimal) size name.
"$NM" -S --defined-only "$binary" > "$work/nm.out" || { echo "FAIL: $NM failed"; exit 1; }
awk '
    NF == 4 && $4 ~ /^code_/ {
        printf "%d %d %s\n", strtonum("0x" $1), strtonum("0x" $2), $4
    }
' "$work/nm.out" > "$work/symbols" 2> /dev/null
if [ ! -s "$work/symbols" ]; then
    # awk without strtonum: convert with the shell.
    : > "$work/symbols"
    awk 'NF == 4 && $4 ~ /^code_/ { print $1, $2, $4 }' "$work/nm.out" |
    while read -r a s n; do
        echo "$((0x$a)) $((0x$s)) $n" >> "$work/symbols"
    done
fi
if [ ! -s "$work/symbols" ]; then
    echo "FAIL: no code_ symbols with a size in $binary"
    exit 1
fi

# Disassemble the span of all code_ routines once; objdump restarts its
# decoding at every symbol.
low=$(sort -n "$work/symbols" | head -n 1 | cut -d' ' -f1)
high=$(awk '{ e = $1 + $2; if (e > m) m = e } END { printf "%.0f\n", m }' "$work/symbols")
"$OBJDUMP" -d --insn-width=16 --start-address="$low" --stop-address="$high" "$binary" \
    > "$work/disasm" || { echo "FAIL: $OBJDUMP failed"; exit 1; }
# awk without strtonum: a hex string's value, for both awk programs below.
hexval_function='
    function hexval(h,   i, c, v) {
        v = 0; h = tolower(h)
        for (i = 1; i <= length(h); i++) {
            c = index("0123456789abcdef", substr(h, i, 1)) - 1
            v = v * 16 + c
        }
        return v
    }'
# address(decimal) TAB hex bytes without spaces TAB instruction text
awk -F '\t' "$hexval_function"'
    /^ *[0-9a-f]+:\t/ {
        a = $1; sub(/^ */, "", a); sub(/:$/, "", a)
        b = $2; gsub(/ /, "", b)
        printf "%.0f\t%s\t%s\n", hexval(a), b, $3
    }
' "$work/disasm" > "$work/insns"

# Words whose routines are not fit for copying (the rows of
# machine/words.def whose code column is not COPY), and the short words.
not_copyable=" $(sed -n 's/^BUILTIN("\(.*\)", [A-Z_0-9]*, [A-Z_0-9]*, [A-Z]*, [A-Z]*, \(FIXED\|REFUSED([0-9]*)\), .*/\1/p' "$(dirname "$0")/../machine/words.def" | tr '\n' ' ')"
short_words=' DROP SWAP DUP OVER ROT -ROT 2DROP 2DUP 2SWAP ?DUP 1+ 1- 4+ 4- + - * /MOD U/MOD = <> < > <= >= 0= 0<> 0< 0> 0<= 0>= AND OR XOR INVERT 2* 2/ '

# The modes' words whose rows in machine/mode_words.def say COPY: name,
# the address of their code_ routine, and "mode"; they are checked as the
# dictionary's primitives are.
sed -n 's/^MODE_BUILTIN([A-Z_]*, "\(.*\)", \([A-Z_0-9]*\), [A-Z_0-9]*, PRIM, [A-Z]*, COPY, .*/\1 \2/p' \
    "$(dirname "$0")/../machine/mode_words.def" | sed 's/\\"/"/g' > "$work/mode_rows"
while read -r name label; do
    address=$(awk -v n="code_$label" '$3 == n { print $1; exit }' "$work/symbols")
    if [ -z "$address" ]; then
        fail "$name: no code_$label routine"
        continue
    fi
    echo "$name $address mode"
done < "$work/mode_rows" > "$work/mode_entries"

checked=0
mode_checked=0
while read -r name codeword origin; do
    [ "$codeword" = "$docol" ] && continue
    if [ -n "$origin" ]; then
        mode_checked=$((mode_checked + 1))
    else
        checked=$((checked + 1))
    fi
    sym=$(awk -v c="$codeword" '$1 == c { print $2, $3; exit }' "$work/symbols")
    if [ -z "$sym" ]; then
        fail "$name: codeword $codeword is not the start of a code_ routine"
        continue
    fi
    size=${sym%% *}
    label=${sym#* }
    end=$((codeword + size))

    # The routine's instructions and bytes.
    awk -F '\t' -v s="$codeword" -v e="$end" '$1 >= s && $1 < e' "$work/insns" > "$work/routine"
    bytes=$(cut -f2 "$work/routine" | tr -d '\n')
    if [ $((${#bytes} / 2)) -ne "$size" ]; then
        fail "$name ($label): disassembly covers $((${#bytes} / 2)) of its $size bytes"
        continue
    fi

    # NEXT at the end and nowhere before it, at any byte offset.
    positions=$(echo "$bytes" | awk '{
        n = 0
        for (i = 1; i + 5 <= length($0); i += 2)
            if (substr($0, i, 6) == "adff20") printf "%d ", (i - 1) / 2
    }')
    if [ "$name" = "EXECUTE" ]; then
        case $bytes in
            *ff20) ;;
            *) fail "$name ($label): does not end with the jump FF 20" ;;
        esac
        if [ -n "$positions" ]; then
            fail "$name ($label): holds AD FF 20 at byte offset(s) $positions"
        fi
    else
        case $bytes in
            *adff20) ;;
            *) fail "$name ($label): does not end with NEXT (AD FF 20): ...${bytes#"${bytes%??????????}"}" ;;
        esac
        if [ "$positions" != "$((size - 3)) " ]; then
            fail "$name ($label): AD FF 20 at byte offset(s) ${positions:-none}, expected only at $((size - 3))"
        fi
    fi

    # No relative call or jump leaving the routine.
    case $not_copyable in
        *" $name "*) ;;
        *)
            awk -F '\t' -v s="$codeword" -v e="$end" -v w="$name ($label)" "$hexval_function"'
                {
                    split($3, f, " ")
                    m = f[1]
                    if (m !~ /^(j[a-z]*|call[a-z]*|loop[a-z]*)$/) next
                    if (f[2] ~ /^\*/ || f[2] == "") next
                    t = hexval(f[2])
                    if (t < s || t >= e)
                        printf "FAIL: %s: %s to %s outside the routine\n", w, m, f[2]
                }
            ' "$work/routine" > "$work/jumps"
            if [ -s "$work/jumps" ]; then
                cat "$work/jumps"
                failures=$((failures + $(wc -l < "$work/jumps")))
            fi
            ;;
    esac

    # The SYSCALL words reach their service through a register.
    case $name in
        SYSCALL[0-3])
            if ! grep -q 'call[a-z]* *\*%e[a-z][a-z]' "$work/routine"; then
                fail "$name ($label): has no call through a register"
            fi
            ;;
    esac

    # At most 13 bytes before NEXT for the stack, arithmetic, comparison
    # and logic words.
    case $short_words in
        *" $name "*)
            if [ $((size - 3)) -gt 13 ]; then
                fail "$name ($label): $((size - 3)) bytes before NEXT, more than 13"
            fi
            ;;
    esac
done <<EOF_ENTRIES
$(cat "$work/entries" "$work/mode_entries")
EOF_ENTRIES

primitives=$((builtins - $(wc -l < "$work/colon.expected")))
if [ "$checked" -ne "$primitives" ]; then
    fail "$checked words with a codeword other than DOCOL, expected $primitives"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures violation(s) of the machine-code contract"
    exit 1
fi
if [ "$mode_checked" -ne "$(wc -l < "$work/mode_rows")" ] || [ "$mode_checked" -eq 0 ]; then
    fail "$mode_checked of the modes' $(wc -l < "$work/mode_rows") copyable words checked"
fi
echo "primitive code: $checked primitives checked, and $mode_checked copyable words of the modes, all fine"
exit 0
