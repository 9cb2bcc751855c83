// Fault recovery: a bad address, a division by zero, a stack running off
// its end or an illegal instruction becomes an ordinary THROW with the
// standard code, so CATCH sees it and an uncaught one leaves the session,
// its definitions and its settings as they were. Ctrl-C while Forth code
// runs becomes THROW -28 the same way (interrupt.cpp).
//
// This file installs the handlers. They run on a stack of their own (the
// data stack is the process stack and may be what overflowed); the code is
// sorted in throw_codes.cpp and the machine resumed in throw_resume.cpp.
#include <signal.h>
#include <sys/mman.h>

#include <cstring>

#include "faults.h"
#include "interrupt.h"
#include "modes.h"
#include "mode_table.h"
#include "throw_codes.h"
#include "throw_resume.h"

namespace {

alignas(16) unsigned char handler_stack[64 * 1024];

void on_fault(int signal_number, siginfo_t* info, void* raw_context) {
    auto* context = static_cast<ucontext_t*>(raw_context);
    if (signal_number == SIGTRAP && stepped_for_interrupt(context, info)) return;
    int code = throw_code_for_fault(signal_number, info, context);
    if (native_stack_hook != nullptr) native_stack_hook(context, true);  // the cells native code holds in registers go on the stack
    const Machine machine = interrupted_machine(context, is_fetch_fault(signal_number, info, context));
    if (mode_active(MODE_STANDARD)) code = standard_code_for_fault(code, info, machine.rp);
    resume_with_throw(context, machine, code);
}

constexpr int kHandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGINT, SIGALRM};

using Handler = void (*)(int, siginfo_t*, void*);

Handler handler_for(int signal_number) {
    if (signal_number == SIGINT) return on_interrupt;
    if (signal_number == SIGALRM) return on_wake_up;
    return on_fault;
}

// Each handler runs with the others' signals blocked: a Ctrl-C must never
// set the trap flag in a handler's own code, where a step would arrive
// while SIGTRAP is blocked.
// Every one but the wake-up restarts the system call it interrupted: the
// host's own code counts on that.
void handle(int signal_number) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = handler_for(signal_number);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | (signal_number == SIGALRM ? 0 : SA_RESTART);
    sigemptyset(&action.sa_mask);
    for (int blocked : kHandledSignals) sigaddset(&action.sa_mask, blocked);
    sigaction(signal_number, &action, nullptr);
}

// Keep the growing data stack from running into other mappings: its
// overflow then always lands in the range the throw codes know.
void reserve_data_stack_floor() {
    const Cell floor = (machine_s0 - kDataStackReach) & ~(kPageSize - 1);
    mmap(reinterpret_cast<void*>(floor), kDataStackFloorGuard, PROT_NONE,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
}

}  // namespace

extern "C" void install_fault_handlers() {
    note_host_segments();
    stack_t alternate;
    alternate.ss_sp = handler_stack;
    alternate.ss_size = sizeof handler_stack;
    alternate.ss_flags = 0;
    sigaltstack(&alternate, nullptr);
    reserve_data_stack_floor();
    for (int signal_number : kHandledSignals) handle(signal_number);
    // A write past the file-size limit (ulimit -f) fails with EFBIG, as
    // any failed write does, instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
}
