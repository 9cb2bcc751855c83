// The standard mode's floating-point stack (standard/float.S): doubles
// growing down from float_stack_end to float_stack, the top one at
// var_FSP. Read by the mode's host operations and by the native
// translator's float cache.
#pragma once

#include <cstdint>

extern "C" {
extern std::uint32_t var_FSP;
extern char float_stack[];
extern char float_stack_end[];
}
