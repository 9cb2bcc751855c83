// The stack map: for each point of native code where the stack cache is
// known (the start of every operation of the threaded body), which cells
// of the data stack the cache holds, in registers or as known values,
// above those in memory. The Ctrl-C handler reads it to put those cells
// on the stack before it throws, so the stack is the one the default mode
// has between two primitives.
#pragma once

#include <cstdint>
#include <vector>

#include "word_record.h"

// A cell the cache holds: a known value, or a register (xbyak's index).
struct CachedCell {
    bool known;
    Cell value_or_register;
};

struct StackPoint {
    Cell pc;
    std::uint32_t first;  // index of its deepest cell in the points' cells
    std::uint32_t count;
    // At a fetch or store that may fault: how many of the top cells are
    // its operands, which the primitive has popped when it faults.
    std::uint32_t operands;
};

// The points of one code block, as the emitter lays them down.
struct StackPoints {
    std::vector<StackPoint> points;  // by pc, ascending
    std::vector<CachedCell> cells;
    // The cache's cells at pc, deepest first; a later point at the same pc
    // replaces the earlier (an operation that emitted no code).
    void add(Cell pc, const std::vector<CachedCell>& cached, std::uint32_t operands = 0);
};

// Makes the block's points the map's from its first address on: whatever
// lay from there to the end of the data area is no longer code.
void commit_stack_points(Cell block_start, const StackPoints& block);
