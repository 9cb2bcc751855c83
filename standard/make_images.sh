#!/bin/sh
# make_images.sh PROGRAM ROOM_BYTES: make the standard mode's start-up
# images with PROGRAM itself, one for each combination of the modes that
# change what the start-up reads, and write them into its image room
# (standard/image_room.S, ROOM_BYTES long) in place. Each run is made
# twice: an image must come out the same, or it holds something of the
# run's own (an address on the heap or the stack) and the build stops.
set -eu
program=$1
room=$2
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
    if ! cmp -s "$work/$n.a" "$work/$n.b"; then
        echo "make_images.sh: the image of $switches differs from one run to the next" >&2
        exit 1
    fi
    cat "$work/$n.a" >>"$work/images"
done
size=$(wc -c <"$work/images")
if [ "$size" -gt "$room" ]; then
    echo "make_images.sh: the images take $size bytes, the room $room (standard/image_room.h)" >&2
    exit 1
fi
truncate -s "$room" "$work/images"
objcopy --update-section "tarnwick_image=$work/images" "$program"
