// Where the fixed areas lie, for the fault handler.
#pragma once

#include "sizes.h"
#include "word_record.h"

constexpr Cell kPageSize = MEMORY_PAGE_SIZE;
constexpr Cell kReturnStackSize = RETURN_STACK_SIZE;
constexpr Cell kDataAreaSize = DATA_AREA_SIZE;
// Standard programs written for larger systems (gforth's matrix benchmark
// wants half a megabyte, recursive code a deeper return stack) get larger
// areas with --standard.
constexpr Cell kStandardDataAreaSize = 16 * 1024 * 1024;
constexpr Cell kStandardReturnStackSize = 256 * 1024;
// Native code lies in the data area after each word's threaded body, so
// --native gives it more room. Untouched pages cost no memory.
constexpr Cell kNativeDataAreaSize = 4 * 1024 * 1024;
// Inaccessible space after the data area: a store past its end by up to
// this much faults as a data-area overflow instead of landing elsewhere.
constexpr Cell kDataGuardSize = 1024 * 1024;
// The data stack may grow this far below S0; a fault in that range is a
// data-stack overflow.
constexpr Cell kDataStackReach = 8 * 1024 * 1024;
// Inaccessible pages below that reach, so that an overflow lands there and
// not in some other mapping; a fault there is a data-stack overflow too.
constexpr Cell kDataStackFloorGuard = 16 * kPageSize;

extern "C" {
// The sizes, chosen by the switches before setup_memory maps the areas.
extern Cell data_area_size;
extern Cell return_stack_size;
// Where a mode wants the areas mapped (the standard mode, whose image holds
// their addresses), or 0 for wherever the kernel puts them; when that
// address is taken they go where the kernel puts them.
extern Cell areas_wanted_at;
extern Cell data_area_start;
extern Cell data_area_end;
extern Cell return_stack_start;
extern Cell return_stack_end;
// S0 as start-up set it: the fault handlers trust this, not the variable.
extern Cell machine_s0;
}
