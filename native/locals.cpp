// The standard mode's locals in native code: (LOCALS) n, (L@) k and (L!) k
// with n and k known, on the frame its primitives keep (standard/words.S);
// in a word that opens it first thing, each local at a known offset from
// EBP, else found through LP. The frame, from its top: the return record
// locals_release, the old LP, the count n, then local 0 ... local n-1; LP
// points at the old LP's cell.
#include "emitter.h"

using Xbyak::Reg32;

extern "C" {
extern Cell var_LP;
extern Cell locals_release[];
}

namespace {

constexpr int kRecordCell = 0;     // locals_release, on the frame's top
constexpr int kOldLocalsCell = 1;  // where LP points
constexpr int kCountCell = 2;
constexpr int kFirstLocalCell = 3;
constexpr int kFrameCells = 3;     // besides the locals

// A local's offset from LP.
int local_offset(Cell number) { return 4 * (kFirstLocalCell - kOldLocalsCell + static_cast<int>(number)); }

}  // namespace

void Emitter::local_operation(const Operation& operation) {
    const Cell lp = address_of(&var_LP);
    switch (operation.word.kind) {
        case WordKind::LocalFetch: {
            const Reg32 local(allocate());
            const int above = frame_offset(operation);
            if (above >= 0) {
                mov(local, ptr[ebp + above + 4 * (kFirstLocalCell + static_cast<int>(operation.value))]);
            } else {
                cannot_fault();  // LP's cell
                mov(local, ptr[lp]);
                cannot_fault();  // the frame the word opened
                mov(local, ptr[local + local_offset(operation.value)]);
            }
            push_register(local.getIdx());
            break;
        }
        case WordKind::LocalStore: {
            const Item value = pop_item();
            const int above = frame_offset(operation);
            const Reg32 frame(above >= 0 ? ebp.getIdx() : allocate());
            const int offset = above >= 0 ? above + 4 * (kFirstLocalCell + static_cast<int>(operation.value))
                                          : local_offset(operation.value);
            if (above < 0) {
                cannot_fault();
                mov(frame, ptr[lp]);
            }
            cannot_fault();  // a cell of the frame the word opened
            if (value.constant) mov(dword[frame + offset], value.value);
            else mov(ptr[frame + offset], Reg32(value.reg));
            if (above < 0) release(Item{false, 0, frame.getIdx()});
            release(value);
            break;
        }
        default: {
            // The cells move from the data stack's top to the frame, the
            // top one the last local, as the primitive pops them, and the
            // frame is written from its deepest cell up, as the primitive
            // writes it: each write may cross the return stack's end, and
            // a fault there finds the cell being moved popped.
            const int count = static_cast<int>(operation.value);
            lea(ebp, ptr[ebp - 4 * (count + kFrameCells)]);
            for (int local = count - 1; local >= 0; --local) {
                const Item value = pop_item();
                const int offset = 4 * (kFirstLocalCell + local);
                may_fault({value}, [&] {
                    if (value.constant) mov(dword[ebp + offset], value.value);
                    else mov(ptr[ebp + offset], Reg32(value.reg));
                });
                release(value);
            }
            may_fault({}, [&] { mov(dword[ebp + 4 * kCountCell], count); });
            const Reg32 old(allocate());
            cannot_fault();
            mov(old, ptr[lp]);
            may_fault({}, [&] { mov(ptr[ebp + 4 * kOldLocalsCell], old); });
            lea(old, ptr[ebp + 4 * kOldLocalsCell]);
            cannot_fault();
            mov(ptr[lp], old);
            release(Item{false, 0, old.getIdx()});
            may_fault({}, [&] { mov(dword[ebp + 4 * kRecordCell], address_of(locals_release)); });
            break;
        }
    }
}

// The bytes from EBP to the frame's top at the operation, in a word that
// opened its frame first thing: the cells the return-stack proof counts
// there; -1 elsewhere (LP tells where the frame is).
int Emitter::frame_offset(const Operation& operation) const {
    if (locals_at_entry_ < 0) return -1;
    const auto found = locals_depth_.find(operation.at);
    return found != locals_depth_.end() && found->second >= 0 ? 4 * found->second : -1;
}

// What the record's code does: LP back to the old one, the frame gone.
// Every way to the exit has the frame on top (the return-stack proof).
void Emitter::close_locals_frame() {
    if (locals_at_entry_ < 0) return;
    mov(eax, ptr[ebp + 4 * kOldLocalsCell]);
    cannot_fault();  // LP's cell
    mov(ptr[address_of(&var_LP)], eax);
    lea(ebp, ptr[ebp + 4 * (kFrameCells + locals_at_entry_)]);
}
