#!/bin/sh
# The float cache lays a run of float words down in line: DISASM of
# F+ FDUP F* with --standard --native shows the x87 code of F+ on the
# float stack's cells and F*'s scaled product of the kept sum by itself,
# one read and one store of the stack pointer, and no call through a
# codeword on the way that runs (the words' codewords only come after it,
# for a failed check). Addresses differ between runs, so only
# instructions are compared, with addresses masked.
#
#   float_cache_code.sh BINARY
set -u
binary=$1
if ! command -v objdump >/dev/null; then
    echo "SKIP: no objdump"
    exit 0
fi
out=$(printf ": sum2 ( F: r1 r2 -- r ) f+ fdup f* ;\n' sum2 disasm 1e 2e sum2 f.\n" |
      "$binary" --standard --native 2>&1)
code=$(printf '%s\n' "$out" | cut -f3 | sed 's/[[:space:]]*$//; s/0x[0-9a-f]*/ADDR/g')
# From F+'s load to the jump past the way through the codewords.
got=$(printf '%s\n' "$code" | sed -n '/^fldl   ADDR(%eax)$/,/^jmp    ADDR$/p')
want=$(cat <<'LISTING'
fldl   ADDR(%eax)
faddl  (%eax)
fldl   ADDR
fld    %st(1)
fabs
fucomip %st(1),%st
fstp   %st(0)
ja     ADDR
fldt   ADDR
fmul   %st(1),%st
fmul   %st(1),%st
fldt   ADDR
fmulp  %st,%st(1)
fldl   ADDR
fld    %st(1)
fabs
fucomip %st(1),%st
fstp   %st(0)
ja     ADDR
fxch   %st(1)
fstp   %st(0)
fld    %st(0)
fstpl  ADDR(%eax)
fstp   %st(0)
lea    ADDR(%eax),%eax
mov    %eax,ADDR
jmp    ADDR
LISTING
)
status=0
if [ "$got" != "$want" ]; then
    echo "FAIL: the run's code in the listing of sum2"
    printf '%s\n' "$got"
    status=1
fi
if [ "$(printf '%s\n' "$code" | grep -c '^mov    ADDR,%eax$')" != 1 ]; then
    echo "FAIL: not one read of the stack pointer"
    status=1
fi
if ! printf '%s\n' "$out" | grep -q '^9\.  ok$'; then
    echo "FAIL: 1e 2e sum2 f. did not print 9."
    printf '%s\n' "$out" | tail -2
    status=1
fi
[ $status -eq 0 ] && echo "float_cache_code: passed"
exit $status
