// Ctrl-C while Forth code runs: the SIGINT handler sets the trap flag, and
// the interrupted code is stepped until it stands at the first byte of a
// NEXT, where the machine is between primitives, or at the start of an
// operation in the native code of a translated word, where the stack map
// tells which cells are still in registers (they go on the stack); there
// it is resumed in THROW -28.
//
// A host call that waits (an open of a fifo nobody writes, a read of an
// empty pipe, a write to a full one) would not return for the stepping to
// go on: SIGINT restarts system calls, as the host's own code needs. So
// while such a call runs, Ctrl-C also starts a timer whose SIGALRM, which
// restarts nothing, ends the wait with EINTR; the call then sees the
// interrupt and returns. The timer stops as soon as the interrupt is
// thrown or dropped.
#include "interrupt.h"

#include <sys/time.h>

#include "console.h"
#include "mode_table.h"
#include "next_code.h"
#include "throw_codes.h"
#include "throw_resume.h"

namespace {

// Set by Ctrl-C until the interrupted code reaches the next NEXT.
volatile sig_atomic_t interrupt_pending = 0;
// Steps taken for the pending interrupt. A code word, or an internal
// routine, that loops without a NEXT is stopped after this many.
Cell interrupt_steps = 0;
constexpr Cell kStepsInCodeWord = 20000;

volatile sig_atomic_t host_call_waiting = 0;
volatile sig_atomic_t wake_ups_running = 0;
// The first wake-up comes soon after the Ctrl-C; the later ones catch a
// call that had not begun to wait yet when the first came.
constexpr suseconds_t kFirstWakeUpMicroseconds = 2000;
constexpr suseconds_t kWakeUpMicroseconds = 20000;

void start_wake_ups() {
    const itimerval every{{0, kWakeUpMicroseconds}, {0, kFirstWakeUpMicroseconds}};
    wake_ups_running = 1;
    setitimer(ITIMER_REAL, &every, nullptr);
}

void stop_wake_ups() {
    if (!wake_ups_running) return;
    const itimerval never{};
    setitimer(ITIMER_REAL, &never, nullptr);
    wake_ups_running = 0;
}

// At the first byte of a NEXT in machine code the machine is between
// primitives: IP, both stacks and the direction flag are sound.
bool at_next(Cell pc) {
    const bool in_code = in_machine_code(pc) || in_machine_saved(pc) ||
                         within(pc, data_area_start, data_area_end - (kNextLength - 1));
    return in_code && next_code_at(reinterpret_cast<const unsigned char*>(pc));
}

}  // namespace

// A host call in progress returns first: at once if it waits, otherwise
// when its work is done.
void on_interrupt(int, siginfo_t*, void* raw_context) {
    if (console_waits_for_a_line()) return;  // nothing runs that could be stopped
    auto* context = static_cast<ucontext_t*>(raw_context);
    interrupt_pending = 1;
    interrupt_steps = 0;
    context_register(context, REG_EFL) |= kFlagTrap;
    if (host_call_waiting) start_wake_ups();
}

void on_wake_up(int, siginfo_t*, void*) {
    if (!interrupt_pending || !host_call_waiting) stop_wake_ups();
}

bool stepped_for_interrupt(ucontext_t* context, const siginfo_t* info) {
    if (info->si_code != TRAP_TRACE) return false;
    if (!interrupt_pending) {
        context_register(context, REG_EFL) &= ~kFlagTrap;  // the interrupt was cancelled
        return true;
    }
    const Cell pc = context_register(context, REG_EIP);
    const bool stuck = ++interrupt_steps > kStepsInCodeWord;
    if (at_next(pc) || (native_stack_hook != nullptr && native_stack_hook(context, false)) || (stuck && in_data_area(pc))) {
        resume_with_throw(context, machine_in_registers(context), kUserInterrupt);
    } else if (stuck && in_machine_saved(pc)) {
        // a search through a dictionary whose links run in a circle
        resume_with_throw(context, {saved_sp, saved_rp, saved_ip}, kUserInterrupt);
    }
    return true;
}

void drop_pending_interrupt() {
    interrupt_pending = 0;
    stop_wake_ups();
}

bool interrupt_requested() { return interrupt_pending != 0; }

WaitingHostCall::WaitingHostCall() { host_call_waiting = 1; }
WaitingHostCall::~WaitingHostCall() { host_call_waiting = 0; }

extern "C" int interrupt_taken() {
    if (!interrupt_pending) return 0;
    drop_pending_interrupt();
    return 1;
}
