// The return records of native.S: a call from native code leaves the
// address of one on the return stack, as an IP is left by threaded code.
#pragma once

#include "word_record.h"

extern "C" {
extern Cell native_resume_cfa;
// Not a Cell: its address ends in the byte 3D (native.S), not on a cell.
extern char native_resume_top_cfa[];
// The same layout, for a call that hands every cell over in memory.
extern char native_resume_in_memory_cfa[];
}
