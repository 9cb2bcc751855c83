// The stack map's points: at the start of every operation, and right at
// every instruction that may fault, laid down by Emitter::may_fault. A
// fault there puts the cache's cells on the stack and the operands right
// below it, where the primitive leaves them; a CATCH of the fault, or the
// console after an uncaught one, then finds the stack the default mode
// leaves.
//
// The check (TARNWICK_CHECK_POINTS set in the environment; the test suite
// runs the native cases with it) looks at every instruction with a memory
// operand as it is laid down: one that may fault without a point of its
// own (fault_point) right at it is reported and its word stays threaded. May fault: an access through a
// register of the cache, a write through EBP (a cell pushed on the return
// stack may cross its end), and an access at a known address outside the
// data area. Cannot: a read through EBP (the return-stack proof shows the
// cell is the word's), an access through ESI (a return record or the
// caller's IP), and one at a known address in the data area. Pushes and
// pops of the data stack are its own overflow and underflow, which leave
// no cells to keep, and a copied primitive's code runs with the cache
// flushed, as threaded code has it.
#include <cstdio>
#include <cstdlib>

#include "emitter.h"
#include "header.h"

namespace {

bool check_on() {
    static const bool on = std::getenv("TARNWICK_CHECK_POINTS") != nullptr;
    return on;
}

}  // namespace

void Emitter::mark_point() { mark_point(cache_, 0); }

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
    fault_point_at_ = here();
}

void Emitter::check_point(const Xbyak::Address& operand, bool written) {
    const bool exempt = cannot_fault_;
    cannot_fault_ = false;
    if (exempt || !check_on()) return;
    const Xbyak::RegExp& at = operand.getRegExp(false);
    const bool base = at.getBase().getBit() != 0, index = at.getIndex().getBit() != 0;
    bool faults;
    if (!base && !index) {
        const Cell address = static_cast<Cell>(at.getDisp());
        faults = address < data_area_start || address > data_area_end - 4;
    } else if (base && !index && at.getBase().getIdx() == esi.getIdx()) {
        faults = false;
    } else if (base && !index && at.getBase().getIdx() == ebp.getIdx()) {
        faults = written;
    } else {
        faults = true;
    }
    // A point of the instruction's own: the one that starts an operation
    // may lie at the same address, without the operands.
    if (!faults || fault_point_at_ == here()) return;
    std::fprintf(stderr, "native: an instruction that may fault has no point of the stack map (+%u)\n",
                 static_cast<unsigned>(getSize()));
    throw Xbyak::Error(Xbyak::ERR_INTERNAL);
}
