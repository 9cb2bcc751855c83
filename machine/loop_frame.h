/* A running DO loop's cells on the return stack, as (DO) leaves them: the
 * index on top, the limit under it. Read by the assembler (machine.inc)
 * and by the native translator's loop code (native/loops.cpp,
 * index_loop.cpp, register_loop.cpp) alike. */
#ifndef TARNWICK_LOOP_FRAME_H
#define TARNWICK_LOOP_FRAME_H
#define LOOP_INDEX 0   /* the index, at 0(%ebp) */
#define LOOP_LIMIT 4   /* the limit, under it */
#define LOOP_CELLS 8   /* the bytes a loop takes: what UNLOOP drops */
#endif
