// The standard mode's heap: ALLOCATE, FREE and RESIZE.
//
// A block of at most kHeapSmallLimit bytes comes from a size class: each class
// keeps a list of its free blocks, linked through their first cell, and
// carves new ones from 64 KiB regions mapped from the system (sixteen at a
// time when the system has them). A region serves one class for good, so
// the class of a block is the byte of heap_region_class for the address's
// top 16 bits: no block has a header, and FREE needs no size. Larger
// blocks are the C library's, as before; their regions' bytes are 0.
//
// The common cases run in machine code (standard/words.S: (ALLOCATE) pops
// a class's list, (FREE) pushes onto it) on the tables below; this file
// does the rest: an empty list, a large block, RESIZE. Memory from the
// host is refused while the system's reserve is spent (heap_reserve.cpp).
//
// Every block is 8-byte aligned (the float words' FALIGNED), since every
// class's size is a multiple of 8 and regions are 64 KiB aligned. Regions
// are given back to the system only when its memory is short (a region
// whose blocks are all free); a freed block is reused by the next
// ALLOCATE of its class. FREE refuses a misaligned address inside a
// region, and any address in the data area or the return stack (-60);
// an aligned one that starts no block, or a block freed twice, is taken
// for a free block (the standard leaves both undefined).
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "heap.h"
#include "heap_reserve.h"
#include "machine_cells.h"
#include "memory.h"

namespace {

constexpr std::array<Cell, 18> kClassSizes = {8,   16,  24,  32,  48,  64,  80,  96,  128,
                                               160, 192, 256, 320, 384, 512, 640, 768, 1024};
static_assert(kClassSizes.back() == kHeapSmallLimit);
constexpr Cell kRegionShift = 16;
constexpr Cell kRegionSize = Cell{1} << kRegionShift;
constexpr Cell kRegionsAtOnce = 16;
// A refill carves this many bytes' worth of blocks at once (one block at
// least), so the machine code finds the next ones in the list.
constexpr Cell kRefillBytes = 2048;

// A class's offset in heap_free_lists: 4 times its number, counted from 1,
// so that 0 in heap_region_class can mean "not a small block".
constexpr unsigned char offset_of_class(std::size_t number) { return static_cast<unsigned char>(4 * (number + 1)); }
constexpr std::size_t class_of_offset(Cell offset) { return offset / 4 - 1; }

constexpr std::array<unsigned char, kHeapSmallLimit + 1> size_classes() {
    std::array<unsigned char, kHeapSmallLimit + 1> table{};
    std::size_t number = 0;
    for (Cell size = 0; size <= kHeapSmallLimit; ++size) {
        while (kClassSizes[number] < size) ++number;
        table[size] = offset_of_class(number);
    }
    return table;
}

// Where each class carves its next blocks from, and where its region ends.
std::array<Cell, kClassSizes.size()> carve_next{};
std::array<Cell, kClassSizes.size()> carve_end{};
// The regions of the last mapping that no class has taken yet.
Cell spare_next = 0;
Cell spare_end = 0;

// count regions, kRegionSize aligned, or 0: the mapping is made one region
// larger and trimmed at both ends.
Cell map_regions(Cell count) {
    const Cell size = count * kRegionSize;
    const Cell mapped = size + kRegionSize - kPageSize;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return 0;
    const Cell start = reinterpret_cast<Cell>(raw);
    const Cell aligned = (start + kRegionSize - 1) & ~(kRegionSize - 1);
    if (aligned > start) munmap(raw, aligned - start);
    if (start + mapped > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), start + mapped - aligned - size);
    return aligned;
}

Cell take_region() {
    if (spare_next == spare_end) {
        Cell count = kRegionsAtOnce;
        Cell start = map_regions(count);
        if (start == 0) start = map_regions(count = 1);
        if (start == 0) return 0;
        spare_next = start;
        spare_end = start + count * kRegionSize;
    }
    const Cell region = spare_next;
    spare_next += kRegionSize;
    return region;
}

// A block of the class at offset, from its list or carved; 0 when the
// system has no region left for it.
Cell small_block(Cell offset) {
    Cell& head = heap_free_lists[offset / 4];
    if (head != 0) {
        const Cell block = head;
        head = *reinterpret_cast<Cell*>(block);
        return block;
    }
    const std::size_t number = class_of_offset(offset);
    const Cell size = kClassSizes[number];
    if (carve_end[number] - carve_next[number] < size) {
        if (!heap_room_for_program()) return 0;
        const Cell region = take_region();
        if (region == 0) return 0;
        heap_region_class[region >> kRegionShift] = static_cast<unsigned char>(offset);
        carve_next[number] = region;
        carve_end[number] = region + kRegionSize;
    }
    // the first block is the caller's, the others go to the list
    const Cell block = carve_next[number];
    Cell room = carve_end[number] - block;
    Cell count = kRefillBytes / size;
    if (count == 0) count = 1;
    if (count > room / size) count = room / size;
    for (Cell i = count - 1; i >= 1; --i) {
        const Cell spare = block + i * size;
        *reinterpret_cast<Cell*>(spare) = head;
        head = spare;
    }
    carve_next[number] = block + count * size;
    return block;
}

// The class offset of a block of the small heap, or 0 for any other
// address.
Cell class_of_block(Cell block) { return heap_region_class[block >> kRegionShift]; }

bool block_start(Cell block, Cell offset) {
    const Cell region = block & ~(kRegionSize - 1);
    return (block - region) % kClassSizes[class_of_offset(offset)] == 0;
}

// The data area and the return stack hold no heap block: FREE or RESIZE
// of an address there (HERE, a VARIABLE) is refused instead of handed to
// the C library, whose free ends such a call with an abort.
bool system_area(Cell address) {
    return (address >= data_area_start && address < data_area_end) ||
           (address >= return_stack_start && address < return_stack_end);
}

void free_small(Cell block, Cell offset) {
    Cell& head = heap_free_lists[offset / 4];
    *reinterpret_cast<Cell*>(block) = head;
    head = block;
}

// The blocks free in each region, counted when regions are given back.
std::array<std::uint16_t, Cell{1} << (32 - kRegionShift)> free_in_region{};

// How many blocks of its class a region holds: all that fit, or, for the
// region its class carves from, those carved so far.
Cell blocks_in_region(Cell region, std::size_t number) {
    const Cell size = kClassSizes[number];
    const bool carving = carve_end[number] == region + kRegionSize;
    return ((carving ? carve_next[number] : region + kRegionSize) - region) / size;
}

bool unused_region(Cell region) {
    const Cell offset = class_of_block(region);
    return offset != 0 && free_in_region[region >> kRegionShift] == blocks_in_region(region, class_of_offset(offset));
}

}  // namespace

// Every region whose blocks are all free goes back to the system, with
// the regions no class has taken yet: their blocks leave the free lists.
// Only when the host's memory is short (heap_reserve.cpp), since it walks
// every free list.
void heap_give_back_free_regions() {
    free_in_region.fill(0);
    for (std::size_t number = 0; number < kClassSizes.size(); ++number)
        for (Cell block = heap_free_lists[number + 1]; block != 0; block = *reinterpret_cast<Cell*>(block))
            ++free_in_region[block >> kRegionShift];
    for (std::size_t number = 0; number < kClassSizes.size(); ++number) {
        Cell* link = &heap_free_lists[number + 1];
        while (*link != 0) {
            const Cell block = *link;
            if (unused_region(block & ~(kRegionSize - 1))) *link = *reinterpret_cast<Cell*>(block);
            else link = reinterpret_cast<Cell*>(block);
        }
    }
    for (Cell index = 0; index < free_in_region.size(); ++index) {
        const Cell region = index << kRegionShift;
        if (free_in_region[index] == 0 || !unused_region(region)) continue;
        const std::size_t number = class_of_offset(class_of_block(region));
        if (carve_end[number] == region + kRegionSize) carve_next[number] = carve_end[number] = 0;
        heap_region_class[index] = 0;
        munmap(reinterpret_cast<void*>(region), kRegionSize);
    }
    if (spare_next != spare_end) munmap(reinterpret_cast<void*>(spare_next), spare_end - spare_next);
    spare_next = spare_end = 0;
}

extern "C" {

Cell heap_free_lists[kClassSizes.size() + 1] = {};
const std::array<unsigned char, kHeapSmallLimit + 1> heap_size_class = size_classes();
unsigned char heap_region_class[Cell{1} << (32 - kRegionShift)] = {};

Cell heap_allocate(Cell size) {
    if (size <= kHeapSmallLimit) return small_block(heap_size_class[size]);
    if (!heap_room_for_program()) return 0;
    return reinterpret_cast<Cell>(std::malloc(size));
}

Cell heap_free(Cell block) {
    const Cell offset = class_of_block(block);
    if (offset == 0) {
        if (system_area(block)) return kHeapFreeRefused;
        std::free(reinterpret_cast<void*>(block));
        return 0;
    }
    if (!block_start(block, offset)) return kHeapFreeRefused;
    free_small(block, offset);
    return 0;
}

Cell heap_resize(Cell block, Cell size) {
    if (block == 0) return heap_allocate(size);
    const Cell offset = class_of_block(block);
    if (offset == 0) {
        if (system_area(block) || !heap_room_for_program()) return 0;
        return reinterpret_cast<Cell>(std::realloc(reinterpret_cast<void*>(block), size == 0 ? 1 : size));
    }
    if (!block_start(block, offset)) return 0;
    const Cell old_size = kClassSizes[class_of_offset(offset)];
    if (size <= old_size) return block;  // shrinking keeps the block where it is
    const Cell moved = heap_allocate(size);
    if (moved == 0) return 0;
    std::memcpy(reinterpret_cast<void*>(moved), reinterpret_cast<const void*>(block), old_size);
    free_small(block, offset);
    return moved;
}

}  // extern "C"
