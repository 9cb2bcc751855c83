// Ctrl-C: the running word is stopped with THROW -28 at its next NEXT.
#pragma once

#include "fault_context.h"

// The SIGINT handler: starts stepping the interrupted code.
void on_interrupt(int signal_number, siginfo_t* info, void* raw_context);

// Called for every SIGTRAP: true when the trap was one step towards a
// pending interrupt's NEXT, handled here.
bool stepped_for_interrupt(ucontext_t* context, const siginfo_t* info);

// Signal handler for the wake-ups a waiting host call gets (SIGALRM, with
// no SA_RESTART, so that the wait ends with EINTR).
void on_wake_up(int signal_number, siginfo_t* info, void* raw_context);

// Forgets an interrupt that has not stopped anything yet: a fault is
// thrown instead, or the console waits with nothing running.
void drop_pending_interrupt();

// True once Ctrl-C has asked to stop the running word: a host call ends
// its wait then and returns what it has done so far.
bool interrupt_requested();

// Marks a host call that may wait for a long time (a fifo, a pipe, a full
// output). While one runs, Ctrl-C also wakes it up every few milliseconds
// until it sees interrupt_requested, however its system call was timed.
class WaitingHostCall {
public:
    WaitingHostCall();
    ~WaitingHostCall();
    WaitingHostCall(const WaitingHostCall&) = delete;
    WaitingHostCall& operator=(const WaitingHostCall&) = delete;
};

// For next_key after a read of the loaded file gave nothing: 1 when an
// interrupt stopped it (the interrupt is taken: the caller throws), else 0.
extern "C" int interrupt_taken();
