// Resuming the machine in THROW after a fault or an interrupt.
#pragma once

#include "fault_context.h"

// The machine a fault at the context's instruction interrupted: from the
// registers where the running code keeps it there, else from the record.
Machine interrupted_machine(ucontext_t* context, bool fetch_fault);

// The machine as the registers hold it.
Machine machine_in_registers(ucontext_t* context);

// Rewrites the context so that the kernel resumes in machine_throw (or,
// when THROW itself or the built-in QUIT cannot be trusted, in
// machine_restart) with a consistent machine and the code in EAX.
void resume_with_throw(ucontext_t* context, Machine machine, int code);

// Takes the segment registers the host set up, for resume_with_throw to
// put back; called once at start-up.
void note_host_segments();
