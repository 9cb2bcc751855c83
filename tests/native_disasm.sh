#!/bin/sh
# DISASM shows a translated word's machine code through objdump: the
# instructions of the way in and of DUP * on the top cell in EAX, and a
# word that is no native code says so. Addresses differ between runs, so
# only the bytes and instructions of the first lines are compared.
#
#   native_disasm.sh BINARY
set -u
binary=$1
if ! command -v objdump >/dev/null; then
    echo "SKIP: no objdump"
    exit 0
fi
out=$(printf ": SQ DUP * ;\n' SQ DISASM ' DUP DISASM 5 SQ .\n" | "$binary" --native --script /dev/stdin 2>&1)
got=$(printf '%s\n' "$out" | head -8 | cut -f2- | sed 's/[[:space:]]*$//; s/0x[0-9a-f]*/ADDR/g')
want=$(cat <<'LISTING'
58                   	pop    %eax
eb 01                	jmp    ADDR
5e                   	pop    %esi
8d 6d fc             	lea    -ADDR(%ebp),%ebp
89 75 00             	mov    %esi,ADDR(%ebp)
89 c1                	mov    %eax,%ecx
0f af c8             	imul   %eax,%ecx
89 c8                	mov    %ecx,%eax
LISTING
)
status=0
if [ "$got" != "$want" ]; then
    echo "FAIL: the listing of SQ"
    printf '%s\n' "$out"
    status=1
fi
tail=$(printf '%s\n' "$out" | tail -2)
if [ "$tail" != "$(printf 'DISASM: not native code\n25 ')" ]; then
    echo "FAIL: after the listing, got:"
    printf '%s\n' "$tail"
    status=1
fi
[ $status -eq 0 ] && echo "native_disasm: passed"
exit $status
