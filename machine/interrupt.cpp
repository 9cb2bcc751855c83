// Ctrl-C while Forth code runs: the SIGINT handler sets the trap flag, and
// the interrupted code is stepped until it stands at the first byte of a
// NEXT, where the machine is between primitives; there it is resumed in
// THROW -28.
#include "interrupt.h"

#include "console.h"
#include "throw_codes.h"
#include "throw_resume.h"

namespace {

// Set by Ctrl-C until the interrupted code reaches the next NEXT.
volatile sig_atomic_t interrupt_pending = 0;
// Steps taken for the pending interrupt. A code word, or an internal
// routine, that loops without a NEXT is stopped after this many.
Cell interrupt_steps = 0;
constexpr Cell kStepsInCodeWord = 20000;

// At the first byte of a NEXT (AD FF 20) in machine code the machine is
// between primitives: IP, both stacks and the direction flag are sound.
bool at_next(Cell pc) {
    const bool in_code = in_machine_code(pc) || in_machine_saved(pc) || within(pc, data_area_start, data_area_end - 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pc);
    return in_code && bytes[0] == 0xAD && bytes[1] == 0xFF && bytes[2] == 0x20;
}

}  // namespace

// A host call in progress finishes first, since it runs to its return.
void on_interrupt(int, siginfo_t*, void* raw_context) {
    if (console_waits_for_a_line()) return;  // nothing runs that could be stopped
    auto* context = static_cast<ucontext_t*>(raw_context);
    interrupt_pending = 1;
    interrupt_steps = 0;
    context_register(context, REG_EFL) |= kFlagTrap;
}

bool stepped_for_interrupt(ucontext_t* context, const siginfo_t* info) {
    if (info->si_code != TRAP_TRACE) return false;
    if (!interrupt_pending) {
        context_register(context, REG_EFL) &= ~kFlagTrap;  // the interrupt was cancelled
        return true;
    }
    const Cell pc = context_register(context, REG_EIP);
    const bool stuck = ++interrupt_steps > kStepsInCodeWord;
    if (at_next(pc) || (stuck && in_data_area(pc))) {
        resume_with_throw(context, machine_in_registers(context), kUserInterrupt);
    } else if (stuck && in_machine_saved(pc)) {
        // a search through a dictionary whose links run in a circle
        resume_with_throw(context, {saved_sp, saved_rp, saved_ip}, kUserInterrupt);
    }
    return true;
}

void drop_pending_interrupt() { interrupt_pending = 0; }
