// The standard mode's data stack, an area of its own with no access right
// above its base: a word that takes a cell from an empty stack faults
// there, an underflow (-4), before it can print or store what it took.
#pragma once

#include "word_record.h"

// Inaccessible space above the base: reads and writes up to this far past
// an empty stack are an underflow.
constexpr Cell kStandardStackGuardSize = 64 * 1024;

extern "C" {
// The top of the area, where its guard begins; 0 without --standard.
extern Cell standard_stack_top;
// The base of the stack in it, once (GUARDED-STACK) (standard/words.S)
// has made it S0 for the standard interpreter: the top, or with --native
// one cell under it. Until then the built-in interpreter runs on the
// process stack, whose start-up cells (argc, argv, envp) it checks above S0.
extern Cell standard_stack_s0;
// S0 on the process stack, which a last-resort restart into the built-in
// interpreter goes back to.
extern Cell process_stack_s0;
// Maps the area; the --standard switch calls it.
void map_standard_data_stack();
}

// True once (GUARDED-STACK) has made the area the data stack.
bool standard_stack_in_use();

// True when address lies in the inaccessible space above the standard
// mode's stack and that stack is the one in use.
bool in_standard_stack_guard(Cell address);
