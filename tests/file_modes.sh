#!/bin/sh
# Permissions of files created through the SYS_CREAT and SYS_OPEN services.
#
#   file_modes.sh BINARY
#
# BINARY is the machine with an empty prelude (tarnwick-bare). It creates
# files with the mode words S_READ, S_IWRITE and S_IRDWR, and the script
# checks their permission bits: S_READ makes a file readable, S_IWRITE
# writable, and a file created without S_IWRITE is writable by no one.
# When not run as root, a second open for writing of the read-only file
# must also fail inside the program.

set -u

if [ $# -ne 1 ]; then
    echo "usage: $0 BINARY" >&2
    exit 2
fi
binary=$1
case $binary in
    /*) ;;
    *) binary=$(pwd)/$binary ;;
esac
if [ ! -x "$binary" ]; then
    echo "FAIL: $binary is not an executable file"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/file_modes.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
umask 022

cat > input.fs <<'EOF'
: SCR LIT [ DP @ 8192 + , ] ;
: Z WORD DUP SCR + 0 SWAP C! SCR SWAP CMOVE SCR ;
S_READ Z creat_r SYS_CREAT SYSCALL2 SYS_CLOSE SYSCALL1
S_IRDWR Z creat_rw SYS_CREAT SYSCALL2 SYS_CLOSE SYSCALL1
S_IWRITE Z creat_w SYS_CREAT SYSCALL2 SYS_CLOSE SYSCALL1
S_READ O_WRONLY O_CREAT OR Z open_r SYS_OPEN SYSCALL3 SYS_CLOSE SYSCALL1
S_IRDWR O_RDWR O_CREAT OR O_TRUNC OR Z open_rw SYS_OPEN SYSCALL3 SYS_CLOSE SYSCALL1
.S DROPALL
0 O_WRONLY Z creat_r SYS_OPEN SYSCALL3 0 O_RDWR Z open_r SYS_OPEN SYSCALL3 .S
EOF

"$binary" < input.fs > output 2> errors
status=$?

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ "$status" -eq 10 ] || fail "the program ended with status $status"
[ -s errors ] && fail "standard error: $(cat errors)"
case $(cat output) in
    "( 0 0 0 0 0 ) ( "*) ;;
    *) fail "a create or close failed: $(cat output)" ;;
esac

# mode FILE: the permission bits in octal.
mode() { stat -c %a "$1" 2> /dev/null || echo missing; }
# has FILE BITS: true when all the octal BITS are set.
has() { m=$(mode "$1"); [ "$m" != missing ] && [ $((0$m & $2)) -eq $(($2)) ]; }
# lacks FILE BITS: true when none of the octal BITS is set.
lacks() { m=$(mode "$1"); [ "$m" != missing ] && [ $((0$m & $2)) -eq 0 ]; }

for f in creat_r open_r; do
    has "$f" 0400 || fail "$f (S_READ): not readable by its owner, mode $(mode "$f")"
    lacks "$f" 0222 || fail "$f (S_READ): writable, mode $(mode "$f")"
done
for f in creat_rw open_rw; do
    has "$f" 0600 || fail "$f (S_IRDWR): not readable and writable by its owner, mode $(mode "$f")"
done
has creat_w 0200 || fail "creat_w (S_IWRITE): not writable by its owner, mode $(mode creat_w)"

# Root may write any file, so the refusal only shows for other users.
if [ "$(id -u)" -ne 0 ]; then
    case $(cat output) in
        *"( -1 -1 ) END OF FILE"*) ;;
        *) fail "a read-only file could be opened for writing: $(cat output)" ;;
    esac
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "file modes: all fine"
exit 0
