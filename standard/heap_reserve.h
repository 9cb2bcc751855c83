// The standard mode's reserve of host memory (heap_reserve.cpp).
#pragma once

#include "machine_cells.h"

// The handlers for an exhausted host heap, switched on with the mode.
void keep_heap_reserve();
// Whether the program may take more of the host's memory: false once
// the reserve was spent on the system's own work and cannot be had again.
bool heap_room_for_program();

extern "C" {
// (HEAP-ROOM) ( -- ior ) 0, or -8 while the reserve is spent (a new
// definition's header asks first).
Cell heap_room();
}
