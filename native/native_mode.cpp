// The --native switch's take: the stack map's hook for the fault and
// Ctrl-C handlers, and room in the data area for the code.
#include "memory.h"
#include "mode_table.h"
#include "modes.h"
#include "native_code.h"

void take_native_switch(const char*) {
    active_modes |= MODE_NATIVE;
    native_stack_hook = native_stack_known;
    grow_data_area(kNativeDataAreaSize);
}
