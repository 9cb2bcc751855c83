// The modes' table (mode_table.h). Their switches are described again in
// docs/tarnwick.1 and README.md, as switch_table.cpp's are.
#include "mode_table.h"

#include <algorithm>

#include "memory.h"
#include "modes.h"

const Mode mode_table[] = {
    {MODE_SCRIPT,
     {"--script", "FILE", "run FILE as a program; the arguments after it are its own", true, take_script_switch},
     script_lines,
     script_start_lines,
     false},
    // Native mode's lines switch translation on: the standard mode's boot
    // source stays threaded, as the prelude does, instead of being
    // translated again at every start (it is the standard interpreter,
    // which runs once per name read).
    {MODE_NATIVE,
     {"--native", nullptr, "compile colon definitions to i386 machine code", false, take_native_switch},
     native_lines,
     nullptr,
     true},
    {MODE_STANDARD,
     {"--standard", nullptr, "run as a Forth-2012 standard system", false, take_standard_switch},
     standard_lines,
     standard_start_lines,
     false},
};
const std::size_t mode_count = sizeof mode_table / sizeof mode_table[0];

bool (*native_stack_hook)(ucontext_t*, bool) = nullptr;
void (*uncaught_throw_hook)(int) = nullptr;

void grow_data_area(Cell size) { data_area_size = std::max(data_area_size, size); }
