// The stack map's points: at the start of every step (the walk of a
// part, and an offset-call that cannot fuse at its call: control_flow.cpp),
// at every way into and out of a word's code (way_point), and right at
// every instruction that may fault, laid down by Emitter::may_fault;
// nothing else lays one down. A fault there puts the cache's cells on the
// stack and the operands right below it, where the primitive leaves them;
// a CATCH of the fault, or the console after an uncaught one, then finds
// the stack the default mode leaves.
//
// The check that every instruction that may fault has its point is
// checked_generator.h's.
#include "emitter.h"

void Emitter::mark_point() { mark_point(cache_, 0); }

void Emitter::way_point(Way way) {
    if (way == Way::TopInEax) {
        top_is_eax();
    } else {
        cache_.clear();
        registers_in_use(0);
    }
    mark_point();
}

void Emitter::mark_point(const std::vector<Item>& cells, std::size_t operands) {
    std::vector<CachedCell> cached;
    for (const Item& item : cells) cached.push_back({item.constant, item.constant ? item.value : Cell(item.reg)});
    points_.add(here(), cached, static_cast<std::uint32_t>(operands));
}

// The operands go above the cache's cells, deepest first.
void Emitter::fault_point(std::initializer_list<Item> operands) {
    std::vector<Item> cells = cache_;
    cells.insert(cells.end(), operands);
    mark_point(cells, operands.size());
    note_fault_point();
}
