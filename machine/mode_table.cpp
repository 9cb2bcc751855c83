// The modes' table (mode_table.h). Their switches are described again in
// docs/tarnwick.1 and README.md, as switch_table.cpp's are.
#include "mode_table.h"

#include <algorithm>

#include "memory.h"
#include "modes.h"
#include "word_record.h"

const Mode mode_table[] = {
    {MODE_SCRIPT,
     {"--script", "FILE", "run FILE as a program; the arguments after it are its own", true, take_script_switch},
     script_lines,
     script_start_lines,
     false,
     // ABEND ends the script, as the end of its input does
     {.stack_known = nullptr,
      .uncaught_throw = script_uncaught_throw,
      .restart = nullptr,
      .codewords = {{&record_ABEND, code_SCRIPT_ABEND}}}},
    // Native mode's lines switch translation on: the standard mode's boot
    // source stays threaded, as the prelude does, instead of being
    // translated again at every start (it is the standard interpreter,
    // which runs once per name read).
    {MODE_NATIVE,
     {"--native", nullptr, "compile colon definitions to i386 machine code", false, take_native_switch},
     native_lines,
     nullptr,
     true,
     // WORD can give the last name again, for native.fs's SEE and INLINE
     {.stack_known = native_stack_known,
      .uncaught_throw = nullptr,
      .restart = nullptr,
      .codewords = {{&record_WORD, code_NATIVE_WORD}}}},
    {MODE_STANDARD,
     {"--standard", nullptr, "run as a Forth-2012 standard system", false, take_standard_switch},
     standard_lines,
     standard_start_lines,
     false,
     // a last-resort restart stays in the standard interpreter; the prelude
     // and the boot source are read with the hash index's search; whatever
     // runs the built-in QUIT (an uncaught THROW in a prelude word) comes
     // to the standard one, once the boot source has named it
     {.stack_known = nullptr,
      .uncaught_throw = nullptr,
      .restart = standard_restart,
      .codewords = {{&record_INTERPRET, code_BOOT_INTERPRET}, {&record_QUIT, code_STD_QUIT}}}},
};
const std::size_t mode_count = sizeof mode_table / sizeof mode_table[0];

bool (*native_stack_hook)(ucontext_t*, bool) = nullptr;
void (*uncaught_throw_hook)(int) = nullptr;

void switch_mode_on(std::uint32_t bit) {
    active_modes |= bit;
    for (std::size_t i = 0; i < mode_count; ++i) {
        const ModeHooks& hooks = mode_table[i].hooks;
        if (mode_table[i].bit != bit) continue;
        if (hooks.stack_known != nullptr) native_stack_hook = hooks.stack_known;
        if (hooks.uncaught_throw != nullptr) uncaught_throw_hook = hooks.uncaught_throw;
        if (hooks.restart != nullptr) restart_routine = hooks.restart;
        for (const CodewordChoice& choice : hooks.codewords)
            if (choice.record != nullptr) choice.record->codeword = reinterpret_cast<const void*>(choice.code);
    }
}

void grow_data_area(Cell size) { data_area_size = std::max(data_area_size, size); }
