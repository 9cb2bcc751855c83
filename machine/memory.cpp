// The fixed memory areas that are mapped at start-up: the return stack and
// the data area, each between pages that nothing may touch, so that running
// off either end faults instead of corrupting a neighbour.
#include "memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "modes.h"
#include "start_up_failure.h"

namespace {

// guard | return stack | guard | data area | data guard
constexpr Cell kReturnStackOffset = kPageSize;

[[noreturn]] void fail(const char* what) { fail_at_start_up({what, ": ", std::strerror(errno)}); }

// Some start-ups take more heap than what a small address space leaves
// once the areas are mapped, and their allocations cannot all report a
// failure: the standard and native modes' (the name index, the
// translator's tables), and on a terminal the line editor's (readline and
// the terminal's description, about 200 KiB; readline ends the process
// with status 2 when it cannot have it). So that room is mapped and given
// back first, with system calls that leave the heap as it was; the
// default mode on a pipe or file starts as it always has.
constexpr Cell kModeHeapRoom = 512 * 1024;
constexpr Cell kTerminalHeapRoom = 256 * 1024;

void check_heap_room() {
    Cell room = 0;
    if (mode_active(MODE_STANDARD) || mode_active(MODE_NATIVE)) room += kModeHeapRoom;
    if (isatty(STDIN_FILENO)) room += kTerminalHeapRoom;
    if (room == 0) return;
    void* mapping = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) fail("tarnwick: cannot map memory");
    munmap(mapping, room);
}

}  // namespace

extern "C" {

Cell data_area_size = kDataAreaSize;
Cell areas_wanted_at = 0;
Cell return_stack_size = kReturnStackSize;
Cell data_area_start;
Cell data_area_end;
Cell return_stack_start;
Cell return_stack_end;

void setup_memory() {
    const Cell data_area_offset = kReturnStackOffset + return_stack_size + kPageSize;
    const Cell mapping_size = data_area_offset + data_area_size + kDataGuardSize;
    void* mapping = MAP_FAILED;
    if (areas_wanted_at != 0) {
        void* wanted = reinterpret_cast<void*>(areas_wanted_at);
        mapping = mmap(wanted, mapping_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE,
                       -1, 0);
        // a kernel older than the flag takes the address as a hint only
        if (mapping != MAP_FAILED && mapping != wanted) {
            munmap(mapping, mapping_size);
            mapping = MAP_FAILED;
        }
    }
    if (mapping == MAP_FAILED)
        mapping = mmap(nullptr, mapping_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) fail("tarnwick: cannot map memory");
    auto* base = static_cast<unsigned char*>(mapping);

    if (mprotect(base + kReturnStackOffset, return_stack_size, PROT_READ | PROT_WRITE) != 0)
        fail("tarnwick: cannot map the return stack");
    if (mprotect(base + data_area_offset, data_area_size, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        fail("tarnwick: cannot map the data area");

    return_stack_start = reinterpret_cast<Cell>(base + kReturnStackOffset);
    return_stack_end = return_stack_start + return_stack_size;
    data_area_start = reinterpret_cast<Cell>(base + data_area_offset);
    data_area_end = data_area_start + data_area_size;
    check_heap_room();
}

}  // extern "C"
