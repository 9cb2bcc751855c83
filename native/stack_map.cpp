// The stack map (stack_map.h) and its reading in the Ctrl-C handler.
//
// The map changes only while a definition is translated, in host code;
// the handler reads it only when the interrupted instruction lies in
// native code, so the two never meet.
#include "stack_map.h"

#include <sys/mman.h>

#include <algorithm>

#include "fault_context.h"
#include "native_code.h"
#include "standard_stack.h"

namespace {

StackPoints map;
constexpr Cell kGuardRoom = 64 * 1024 + kPageSize;

// Whether the bytes right below the stack pointer lie in mapped pages.
// Below the stack's lowest page the kernel grows the process stack on a
// write, but not once the address space (ulimit -v) or the stack limit is
// used up, and a write that fails in this handler ends the process. An
// unmapped page there means the stack is as deep as it has ever been,
// which is the overflow whose fault empties it anyway.
bool writable_below(Cell sp, Cell bytes) {
    if (bytes == 0) return true;
    const Cell first = (sp - bytes) & ~(kPageSize - 1);
    const Cell end = (sp + kPageSize - 1) & ~(kPageSize - 1);
    unsigned char resident[2];
    if (end - first > sizeof resident * kPageSize) return false;
    return mincore(reinterpret_cast<void*>(first), end - first, resident) == 0;
}

int context_index(Cell xbyak_register) {
    static const int kIndex[8] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX, REG_ESP, REG_EBP, REG_ESI, REG_EDI};
    return kIndex[xbyak_register & 7];
}

}  // namespace

void StackPoints::add(Cell pc, const std::vector<CachedCell>& cached, std::uint32_t operands) {
    if (!points.empty() && points.back().pc == pc) {
        cells.resize(points.back().first);
        points.pop_back();
    }
    points.push_back(
        {pc, static_cast<std::uint32_t>(cells.size()), static_cast<std::uint32_t>(cached.size()), operands});
    cells.insert(cells.end(), cached.begin(), cached.end());
}

void commit_stack_points(Cell block_start, const StackPoints& block) {
    const auto dead = std::lower_bound(map.points.begin(), map.points.end(), block_start,
                                       [](const StackPoint& point, Cell pc) { return point.pc < pc; });
    map.cells.resize(dead == map.points.end() ? map.cells.size() : dead->first);
    map.points.erase(dead, map.points.end());
    const auto base = static_cast<std::uint32_t>(map.cells.size());
    for (StackPoint point : block.points) {
        point.first += base;
        map.points.push_back(point);
    }
    map.cells.insert(map.cells.end(), block.cells.begin(), block.cells.end());
}

bool native_stack_known(ucontext_t* context, bool fault) {
    const Cell pc = context_register(context, REG_EIP);
    if (!native_code_at(pc)) return false;
    const auto found = std::lower_bound(map.points.begin(), map.points.end(), pc,
                                        [](const StackPoint& point, Cell at) { return point.pc < at; });
    if (found == map.points.end() || found->pc != pc) return false;
    // The cells go below the stack pointer; not into the guard pages
    // under the stack's reach (at most kGuardRoom), which a full stack
    // has reached: its fault empties the stack anyway.
    Cell& sp = context_register(context, REG_ESP);
    // Nor into the guard above the standard mode's stack (standard_stack.h).
    const Cell lowest = machine_s0 - kDataStackReach + kGuardRoom + 4 * found->count;
    const Cell highest = standard_stack_in_use() ? standard_stack_top : machine_s0 + kPageSize;
    if (sp > highest || sp < lowest || !writable_below(sp, 4 * found->count)) return true;
    // A fault finds the access's operands popped: they lie right below
    // the stack pointer, the deepest first, as the primitive leaves them.
    const std::uint32_t pushed = fault ? found->count - found->operands : found->count;
    for (std::uint32_t i = 0; i < found->count; ++i) {
        const CachedCell& cell = map.cells[found->first + i];
        const Cell value =
            cell.known ? cell.value_or_register : context_register(context, context_index(cell.value_or_register));
        if (i < pushed) {
            sp -= 4;
            *reinterpret_cast<Cell*>(sp) = value;
        } else {
            *reinterpret_cast<Cell*>(sp - 4 * (i - pushed + 1)) = value;
        }
    }
    return true;
}
