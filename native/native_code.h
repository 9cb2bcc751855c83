// Where native code runs, for the Ctrl-C handler: at every instruction of
// a translated word the stacks are sound, so an interrupt is thrown there
// at once instead of waiting for a NEXT.
#pragma once

#include "word_record.h"

// True if pc lies in the native code of a word of the dictionary. Safe in
// a signal handler: it only reads the dictionary.
bool native_code_at(Cell pc);
