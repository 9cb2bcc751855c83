#!/bin/sh
# make_images.sh PROGRAM: make the standard mode's start-up images with
# PROGRAM itself, one for each combination of the modes that change what
# the start-up reads, and add them to its file as the section
# tarnwick_image, which is not loaded: no address in the program moves,
# and no mode's address space grows (standard/image.cpp reads the section
# from the file). Each run is made twice: an image must come out the
# same, or it holds something of the run's own (an address on the heap or
# the stack) and the build stops.
set -eu
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-images.XXXXXX")
# A program left without its images would not be linked again: on a
# failure it goes, and the next build makes it anew.
trap 'status=$?; rm -rf "$work"; [ $status -eq 0 ] || rm -f "$program"' EXIT
n=0
for switches in "--standard" "--standard --native" "--standard --script /dev/null" \
    "--standard --native --script /dev/null"; do
    n=$((n + 1))
    for run in a b; do
        # shellcheck disable=SC2086  # the switches are words
        TARNWICK_SAVE_IMAGE="$work/$n.$run" "$program" $switches </dev/null >/dev/null
    done
    if [ ! -s "$work/$n.a" ]; then
        echo "make_images.sh: $program $switches wrote no image" >&2
        exit 1
    fi
    if ! cmp -s "$work/$n.a" "$work/$n.b"; then
        # the byte offsets count from the image's start; its data area
        # begins after the 13 cells of its header (standard/image_format.h)
        echo "make_images.sh: the image of $switches differs from one run to the next:" \
            "the library keeps an address of the run's own (the heap's, a stack's) up to its" \
            "image point; see docs/standard.md, \"The start-up image\". The first bytes that differ:" >&2
        cmp -l "$work/$n.a" "$work/$n.b" | head -n 8 >&2 || true
        exit 1
    fi
    cat "$work/$n.a" >>"$work/images"
done
if objdump -h "$program" | grep -q ' tarnwick_image '; then
    objcopy --update-section "tarnwick_image=$work/images" "$program"
else
    objcopy --add-section "tarnwick_image=$work/images" --set-section-flags tarnwick_image=readonly "$program"
fi
