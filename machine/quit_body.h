// The built-in QUIT's body as C++ reads it, from quit_body.def.
#pragma once

#include "word_record.h"

// The words of the body in order, and the offset cell after them.
inline const WordRecord* const kQuitBodyWords[] = {
#define QUIT_WORD(label) &record_##label,
#define QUIT_LOOP_WORD(label) QUIT_WORD(label)
#define QUIT_BRANCH_BACK
#include "quit_body.def"
#undef QUIT_WORD
#undef QUIT_LOOP_WORD
#undef QUIT_BRANCH_BACK
};

// BRANCH's offset counts bytes from the offset cell itself back to the
// loop's first word.
constexpr Cell kQuitBranchBack = static_cast<Cell>(-4 * (0
#define QUIT_WORD(label)
#define QUIT_LOOP_WORD(label) +1
#define QUIT_BRANCH_BACK
#include "quit_body.def"
#undef QUIT_WORD
#undef QUIT_LOOP_WORD
#undef QUIT_BRANCH_BACK
                                                    ));
