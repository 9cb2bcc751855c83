// Ctrl-C: the running word is stopped with THROW -28 at its next NEXT.
#pragma once

#include "fault_context.h"

// The SIGINT handler: starts stepping the interrupted code.
void on_interrupt(int signal_number, siginfo_t* info, void* raw_context);

// Called for every SIGTRAP: true when the trap was one step towards a
// pending interrupt's NEXT, handled here.
bool stepped_for_interrupt(ucontext_t* context, const siginfo_t* info);

// Forgets an interrupt that has not stopped anything yet: a fault is
// thrown instead, or the console waits with nothing running.
void drop_pending_interrupt();
