// Where native code runs, for the Ctrl-C handler: an interrupt is thrown
// at a point of a translated word's code where the stack map knows which
// cells the stack cache holds, instead of waiting for a NEXT.
#pragma once

#include <ucontext.h>

#include "word_record.h"

// True if pc lies in the native code of a word of the dictionary. Safe in
// a signal handler: it only reads the dictionary.
bool native_code_at(Cell pc);

// True if the context stands at such a point: the cells the cache holds
// there are then pushed on the context's data stack, so that it is the
// stack the default mode has between two primitives. For a fault at a
// fetch or store, the stack the primitive leaves when it faults: its
// operands popped, right below the stack pointer. Safe in a signal
// handler.
bool native_stack_known(ucontext_t* context, bool fault = false);
