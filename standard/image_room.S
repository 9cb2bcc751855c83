/*
 * The room for the standard mode's start-up images (standard/image.cpp).
 *
 * The program is linked with zeros here; the build then runs it to make
 * the images and writes them into this section in place (objcopy
 * --update-section, standard/make_images.sh), so that no address in the
 * program moves. IMAGE_ROOM_BYTES is that script's size too.
 */
#include "image_room.h"

    .section .note.GNU-stack, "", @progbits

    .section tarnwick_image, "a", @progbits
    .balign 4
    .globl image_room, image_room_end
image_room:
    .space IMAGE_ROOM_BYTES
image_room_end:
