// An exhausted host heap in the standard mode. The system's own C++ work
// after start-up (the name index, the translator's tables) allocates as
// it goes, and an allocation that failed there had no way back to Forth.
// So the mode holds a reserve of 1 MiB: when the heap cannot satisfy an
// allocation, the reserve is given back and the allocation tried again,
// and the work goes on whole. From then on, until the reserve can be
// had again (the small blocks' regions that are wholly free are given
// back to the system first), a new definition is refused with -8
// (dictionary overflow, before its header is made) and an ALLOCATE that
// needs memory from the host with -59, so that what the program does next cannot take the last
// of the memory the system needs. Should an allocation fail with the
// reserve spent, and nothing catch it, the run ends with one line on
// standard error and status 1 instead of an abort.
#include "heap_reserve.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "heap.h"

namespace {

constexpr std::size_t kReserveSize = 1024 * 1024;

// Not taken yet (or not to be had when first asked for), held, or spent
// on an allocation the heap could not satisfy.
enum class Reserve { kNone, kHeld, kSpent };
Reserve state = Reserve::kNone;
void* reserve = nullptr;

void take_reserve() {
    reserve = std::malloc(kReserveSize);
    if (reserve != nullptr) state = Reserve::kHeld;
}

void on_heap_exhausted() {
    if (state != Reserve::kHeld) throw std::bad_alloc();
    std::free(reserve);
    reserve = nullptr;
    state = Reserve::kSpent;
}

std::terminate_handler previous_terminate = nullptr;

[[noreturn]] void on_terminate() {
    try {
        if (std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        static const char message[] = "tarnwick: out of memory\n";
        const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
        static_cast<void>(written);
        _exit(1);
    } catch (...) {
    }
    previous_terminate();
    std::abort();
}

}  // namespace

void keep_heap_reserve() {
    std::set_new_handler(on_heap_exhausted);
    previous_terminate = std::set_terminate(on_terminate);
}

bool heap_room_for_program() {
    if (state == Reserve::kHeld) return true;
    take_reserve();
    if (state == Reserve::kSpent) {
        heap_give_back_free_regions();
        take_reserve();
    }
    return state != Reserve::kSpent;
}

extern "C" Cell heap_room() { return heap_room_for_program() ? 0 : static_cast<Cell>(-8); }
