// The check of the fault points (checked_generator.h). May fault: an
// access through a register of the cache, a write through EBP (a cell
// pushed on the return stack may cross its end), and an access at a known
// address outside the data area. Cannot: a read through EBP (the
// return-stack proof shows the cell is the word's), an access through ESI
// (a return record or the caller's IP), and one at a known address in the
// data area. Pushes and pops of the data stack are its own overflow and
// underflow, which leave no cells to keep, and a copied primitive's code
// (laid down as bytes) runs with the cache flushed, as threaded code has
// it.
#include "checked_generator.h"

#include <cstdio>
#include <cstdlib>

#include "header.h"

namespace {

bool check_on() {
    static const bool on = std::getenv("TARNWICK_CHECK_POINTS") != nullptr;
    return on;
}

}  // namespace

void CheckedGenerator::check_point(const Xbyak::Address& operand, bool written) {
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
    if (!faults || fault_point_at_ == reinterpret_cast<Cell>(getCurr())) return;
    std::fprintf(stderr, "native: an instruction that may fault has no point of the stack map (+%u)\n",
                 static_cast<unsigned>(getSize()));
    throw Xbyak::Error(Xbyak::ERR_INTERNAL);
}
