// The modes, one row each: the bit, the switch that turns it on, the Forth
// source it reads after the prelude's definitions and the lines that
// start its run. Its built-in words are mode_words.def's rows of its bit.
// Whatever else a mode changes, its switch's take sets at start-up
// through the hooks below and the machine's other vectors (INTERPRET's
// code field, restart_routine, the input readers, exit_announcer), so
// that the machine includes no header of a mode's folder.
#pragma once

#include <cstdint>
#include <ucontext.h>

#include "switches.h"

struct Mode {
    std::uint32_t bit;  // modes.h
    Switch option;
    const char* const* lines;        // after the prelude's definitions, or nullptr
    const char* const* start_lines;  // in place of the prelude's start lines, or nullptr
    // The lines come after those of the other modes switched on, so
    // that the definitions of the others' sources are made before it acts.
    bool lines_last;
};

// In the order --help lists their switches (mode_table.cpp).
extern const Mode mode_table[];
extern const std::size_t mode_count;

// Defined in each mode's folder, named here for the table: the switches'
// takes and the line lists the build embeds from the .fs files.
void take_script_switch(const char* path);  // script/script_mode.cpp
void take_native_switch(const char*);       // native/native_mode.cpp
void take_standard_switch(const char*);     // standard/standard_mode.cpp
extern "C" {
extern const char* const script_lines[];
extern const char* const script_start_lines[];
extern const char* const native_lines[];
extern const char* const standard_lines[];
extern const char* const standard_start_lines[];
}

// The hooks a mode sets at start-up; each is null until then.
// native_stack_hook: true if the context stands in translated code at a
// point where the stack map knows the cells in registers, which it then
// pushes (native/stack_map.cpp, native_code.h); for a fault, also at a
// fetch or store.
extern bool (*native_stack_hook)(ucontext_t* context, bool fault);
// uncaught_throw_hook: the report of a THROW nothing catches, when THROW
// cannot make it; a mode's report may end the run (script mode's does).
extern void (*uncaught_throw_hook)(int code);

// A switch only ever makes the data area larger.
void grow_data_area(Cell size);
