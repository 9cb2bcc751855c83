// The standard mode's data stack (standard_stack.h). The area is
//   floor guard | reach of the stack | guard above the base
// so that an overflow faults in the range the throw codes know as one
// (below S0 by up to kDataStackReach and the floor's pages) and an
// underflow right above S0.
#include "standard_stack.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>

#include "fault_context.h"
#include "memory.h"
#include "start_up_failure.h"

namespace {

[[noreturn]] void fail() { fail_at_start_up({"tarnwick: cannot map the data stack: ", std::strerror(errno)}); }

}  // namespace

extern "C" {

Cell standard_stack_top = 0;
Cell standard_stack_s0 = 0;
Cell process_stack_s0 = 0;

void map_standard_data_stack() {
    const Cell size = kDataStackFloorGuard + kDataStackReach + kStandardStackGuardSize;
    void* mapping = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) fail();
    auto* base = static_cast<unsigned char*>(mapping);
    if (mprotect(base + kDataStackFloorGuard, kDataStackReach, PROT_READ | PROT_WRITE) != 0) fail();
    standard_stack_top = reinterpret_cast<Cell>(base + kDataStackFloorGuard + kDataStackReach);
}

}  // extern "C"

bool standard_stack_in_use() { return standard_stack_s0 != 0 && machine_s0 == standard_stack_s0; }

bool in_standard_stack_guard(Cell address) {
    return standard_stack_in_use() &&
           within(address, standard_stack_top, standard_stack_top + kStandardStackGuardSize);
}
