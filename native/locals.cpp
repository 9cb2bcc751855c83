// The standard mode's locals in native code: (LOCALS) n, (L@) k and (L!) k
// with n and k known, on the frame its primitives keep (standard/words.S):
// from the frame's top, the return record locals_release, the old LP, the
// count n, then local 0 ... local n-1; LP points at the old LP's cell.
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
            cannot_fault();  // LP's cell
            mov(local, ptr[lp]);
            cannot_fault();  // the frame the word opened
            mov(local, ptr[local + local_offset(operation.value)]);
            push_register(local.getIdx());
            break;
        }
        case WordKind::LocalStore: {
            const Item value = pop_item();
            const Reg32 frame(allocate());
            cannot_fault();
            mov(frame, ptr[lp]);
            cannot_fault();
            if (value.constant) mov(dword[frame + local_offset(operation.value)], value.value);
            else mov(ptr[frame + local_offset(operation.value)], Reg32(value.reg));
            release(Item{false, 0, frame.getIdx()});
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

// What the record's code does: LP back to the old one, the frame gone.
void Emitter::close_locals_frame() {
    if (locals_at_entry_ < 0) return;
    const Cell lp = address_of(&var_LP);
    cannot_fault();
    mov(ebp, ptr[lp]);
    mov(eax, ptr[ebp]);
    cannot_fault();
    mov(ptr[lp], eax);
    lea(ebp, ptr[ebp + 4 * (kFrameCells - kOldLocalsCell + locals_at_entry_)]);
}
