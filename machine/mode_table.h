// The modes, one row each: the bit, the switch that turns it on, the Forth
// source it reads after the prelude's definitions and the lines that
// start its run. Its built-in words are mode_words.def's rows of its bit.
// The hooks a mode sets in the machine are in its row too, and so are the
// built-in words whose codewords it chooses; whatever else it changes (the
// input readers, the exit's announcer, the console's completion) its
// switch's take sets at start-up. So the machine includes no header of a mode's folder.
#pragma once

#include <cstdint>
#include <ucontext.h>

#include "switches.h"

struct WordRecord;  // word_record.h

// A built-in word that runs code of the mode's: its record's codeword,
// chosen when the switch is taken, before the dictionary is built, so the
// default mode's word and its code stay as they are.
struct CodewordChoice {
    WordRecord* record;  // null: no choice
    void (*code)();
};
constexpr std::size_t kMostCodewordChoices = 2;

// The hooks a mode sets when it is switched on; each is null until then,
// and a row's null leaves the machine's own.
struct ModeHooks {
    // True if the context stands in translated code at a point where
    // the stack map knows the cells in registers, which it then pushes;
    // for a fault, also at a fetch or store (native_code.h).
    bool (*stack_known)(ucontext_t* context, bool fault);
    // The report of a THROW nothing catches, when THROW cannot make it;
    // a mode's report may end the run (script mode's does).
    void (*uncaught_throw)(int code);
    // The last resort for a THROW that finds no catch frame, a fault
    // THROW cannot take and a fault with no catch frame to go to
    // (machine/throw.S's restart_routine), entered by a jump with the
    // code in EAX.
    void (*restart)();    // The built-in words that run the mode's code.
    CodewordChoice codewords[kMostCodewordChoices];
};

struct Mode {
    std::uint32_t bit;  // modes.h
    Switch option;
    const char* const* lines;        // after the prelude's definitions, or nullptr
    const char* const* start_lines;  // in place of the prelude's start lines, or nullptr
    // The lines come after those of the other modes switched on, so
    // that the definitions of the others' sources are made before it acts.
    bool lines_last;
    ModeHooks hooks;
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
// The hooks of the rows.
[[noreturn]] void script_uncaught_throw(int code);  // script/script_reports.cpp
void standard_restart();                            // standard/words.S
// The rows' codewords.
void code_SCRIPT_ABEND();    // script/script_words.S
void code_NATIVE_WORD();     // native/native.S
void code_BOOT_INTERPRET();  // standard/words.S
void code_STD_QUIT();        // standard/words.S
}
bool native_stack_known(ucontext_t* context, bool fault);  // native/stack_map.cpp

// The hooks in use (null: none), set by switch_mode_on.
extern bool (*native_stack_hook)(ucontext_t* context, bool fault);
extern void (*uncaught_throw_hook)(int code);
// The last resort in use (machine/throw.S): builtin_restart, or a mode's.
extern "C" void (*restart_routine)();
extern "C" void builtin_restart();

// A mode's switch calls this first: the mode's bit on, its row's hooks
// in place.
void switch_mode_on(std::uint32_t bit);

// A switch only ever makes the data area larger.
void grow_data_area(Cell size);
