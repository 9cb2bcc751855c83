// The console scenarios, each driving the program through a
// pseudo-terminal; console_pty_test runs one by name.
#pragma once

#include "console_test.h"

namespace scenarios {

// The line editor, against the machine without a prelude
// (editor_scenarios.cpp).
void editing_keys(ConsoleTest& console);
void insert_key(ConsoleTest& console);
void history_keys(ConsoleTest& console);
void complete_builtin_words(ConsoleTest& console);
void complete_defined_words(ConsoleTest& console);
void output_stays_on_the_line(ConsoleTest& console);
void interrupt_drops_the_line(ConsoleTest& console);
void end_of_input(ConsoleTest& console);
void exit_waits_for_a_key(ConsoleTest& console);
void long_line(ConsoleTest& console);

// The whole system (system_scenarios.cpp).
void banner_stays_on_the_line(ConsoleTest& console);
void complete_prelude_words(ConsoleTest& console);
void interrupt_running_word(ConsoleTest& console);

// The standard mode (standard_scenarios.cpp).
void standard_console(ConsoleTest& console);
void standard_extended_keys(ConsoleTest& console);
void standard_history(ConsoleTest& console);

}  // namespace scenarios
