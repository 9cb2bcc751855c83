#!/bin/sh
# The standard mode's start-up image (standard/image.cpp): the program
# holds one for each combination of the modes that change what the
# start-up reads, and a start from it gives what a start that reads the
# library (TARNWICK_IMAGE=off) gives, to the byte: the words, the free
# space, HERE, SEE of library words with SEE's notes (CASE, locals), the
# search order, a program's run and its errors, in each combination. A
# program whose image is damaged reads its library and gives the same
# again.
#
#   image.sh BINARY
set -u
case $1 in /*) binary=$1 ;; *) binary=$(pwd)/$1 ;; esac
work=$(mktemp -d "${TMPDIR:-/tmp}/image.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
status=0
fail() {
    printf 'FAIL %s\n' "$1"
    status=1
}

cat >probe.fs <<'PROBE'
words cr unused . here . depth . cr
see (notes-grow) see traverse-wordlist see (number?) see ?
order get-current . forth-wordlist .
: double ( n -- 2n ) 2* ;  21 double . cr
: classify ( n -- ) case 1 of ." one" endof endcase ;  see classify
marker gone  : later ;  gone
s" transient" type  1e 2e f+ f. cr
nosuchword
PROBE
printf '.( script ) 2 3 + . cr\n' >script.fs
printf 'words cr unused .\n' >script_probe.fs

# What one start prints and its status.
run() { # file switches...
    out=$1
    shift
    "$@" >"$out.out" 2>"$out.err" </dev/null
    echo $? >"$out.status"
}
same() { # what a b
    for part in out err status; do
        cmp -s "$2.$part" "$3.$part" || fail "$1: the start from the image and the reading differ ($part)"
    done
}

n=0
for switches in "--standard" "--standard --native"; do
    n=$((n + 1))
    # shellcheck disable=SC2086  # the switches are words
    run image$n "$binary" $switches probe.fs
    # shellcheck disable=SC2086
    TARNWICK_IMAGE=off run read$n "$binary" $switches probe.fs
    same "$switches" image$n read$n
    grep -q 'probe.fs:8: Undefined word: nosuchword' image$n.err || fail "$switches: the probe's error"
    for script in script.fs script_probe.fs; do
        # shellcheck disable=SC2086
        run simage$n "$binary" $switches --script $script
        # shellcheck disable=SC2086
        TARNWICK_IMAGE=off run sread$n "$binary" $switches --script $script
        same "$switches --script $script" simage$n sread$n
    done
done

# Four images, one for each combination.
objcopy --dump-section tarnwick_image=images.bin "$binary" copy 2>/dev/null || fail "the images' section"
images=$(grep -ao 'TWIMAGE1' images.bin | wc -l)
[ "$images" -eq 4 ] || fail "the program holds $images images, not 4"

# A byte of the first image's payload changed: its check fails, the
# program reads its library and gives the same.
cp "$binary" damaged
offset=$(objdump -h "$binary" | awk '$2 == "tarnwick_image" {print $6}')
printf 'X' | dd of=damaged bs=1 seek=$((0x$offset + 4096)) conv=notrunc 2>/dev/null
run damaged ./damaged --standard probe.fs
same "a damaged image" image1 damaged

[ $status = 0 ] && echo "PASS the start-up image"
exit $status
