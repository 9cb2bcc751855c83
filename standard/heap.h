/* The standard mode's heap (heap.cpp), read by the assembler and by C++:
 * the largest block of the size classes, FREE's refusal, and the tables
 * the machine code of (ALLOCATE) and (FREE) works on (standard/words.S). */
#ifndef TARNWICK_HEAP_H
#define TARNWICK_HEAP_H

#define HEAP_SMALL_LIMIT 1024
/* FREE of a misaligned address inside the small heap */
#define HEAP_FREE_REFUSED -60

#ifndef __ASSEMBLER__
#include <array>

#include "machine_cells.h"

constexpr Cell kHeapSmallLimit = HEAP_SMALL_LIMIT;
constexpr Cell kHeapFreeRefused = static_cast<Cell>(HEAP_FREE_REFUSED);

extern "C" {
// The free blocks of each class, by the class's offset (4 times its
// number, from 4): the first block of the list, 0 when it is empty.
extern Cell heap_free_lists[];
// The class offset of a block of each size up to HEAP_SMALL_LIMIT.
extern const std::array<unsigned char, kHeapSmallLimit + 1> heap_size_class;
// The class offset of each 64 KiB region, 0 for the regions not of the
// small heap.
extern unsigned char heap_region_class[];

// The services the machine code calls: a block of size bytes or 0; give a
// block back (ior 0, or HEAP_FREE_REFUSED); a block moved or grown to
// size bytes, or 0 with the old block as it was.
Cell heap_allocate(Cell size);
Cell heap_free(Cell block);
Cell heap_resize(Cell block, Cell size);
}

// The regions whose blocks are all free, back to the system.
void heap_give_back_free_regions();
#endif

#endif
