/* The size of the image room (image_room.S), read by the assembler and by
   the build, which passes it to standard/make_images.sh. */
#ifndef TARNWICK_IMAGE_ROOM_H
#define TARNWICK_IMAGE_ROOM_H

#define IMAGE_ROOM_BYTES 1048576

#endif
