// The whole system's scenarios: the console as a user meets it, with the
// banner and the prelude's words, and Ctrl-C while a word runs.
#include "console_scenarios.h"

namespace scenarios {

// The whole system: editing after the banner's "OK " leaves it on screen.
void banner_stays_on_the_line(ConsoleTest& console) {
    console.wait_for_editor();
    console.expect_line("OK", 3);
    console.type("x");
    console.expect_line("OK x", 4);
    console.type(keys::backspace);
    console.type(keys::backspace);
    console.type(keys::backspace);
    console.type(keys::ctrl_a);
    console.expect_line("OK", 3);
    console.type("1 2 + .");
    console.enter();
    console.expect_line_above("OK 1 2 + .");
    console.expect_line("3", 2);
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// The whole system: Tab completes the prelude's words.
void complete_prelude_words(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("PRINT-ST");
    console.type(keys::tab);
    console.expect_line("OK PRINT-STACK-TRACE", 21);
    console.type("EXCEPTION-M");
    console.type(keys::tab);
    console.expect_line("OK PRINT-STACK-TRACE EXCEPTION-MARKER", 38);
    console.interrupt();
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// The whole system: Ctrl-C stops a running word with THROW -28; the
// session and its definitions go on.
void interrupt_running_word(ConsoleTest& console) {
    console.wait_for_editor();
    console.type(": SPIN BEGIN AGAIN ; : THREE 1 2 + ;");
    console.enter();
    console.type("SPIN");
    console.enter_to_run(ConsoleTest::RunningLine::takes_signals);
    console.type(keys::ctrl_c);
    console.wait_for_editor();
    console.expect_line_above("^CUNCAUGHT THROW -28");  // ^C is the terminal's echo
    console.type("THREE .");
    console.enter();
    console.expect_line("3", 2);
    console.type(": LONG CR 2000000000 0 DO LOOP ;");  // CR shows that the loop, inside CATCH, has begun
    console.enter();
    console.type("' LONG CATCH .");
    console.enter_to_run(ConsoleTest::RunningLine::takes_signals);
    console.expect_printed("\n");
    console.type(keys::ctrl_c);
    console.wait_for_editor();
    console.expect_line("^C-28", 6);
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

}  // namespace scenarios
