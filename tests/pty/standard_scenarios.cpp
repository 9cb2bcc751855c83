// The standard mode at the console, whose prompts, error reports and KEY
// differ from the default mode's.
#include "console_scenarios.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace scenarios {

// The standard mode on a terminal (PROGRAM starts tarnwick --standard):
// " ok" after a line, " compiled" in a definition, an error on a line of
// its own, Ctrl-C as -28, KEY one key at a time, Tab completion in any
// case and of the names the search order finds, and the end of input as
// status 0.
void standard_console(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("1 2 + .");
    console.enter();
    console.expect_line_above("3  ok");
    console.type(": sq dup *");
    console.enter();
    console.expect_line_above(" compiled");
    console.type("; 7 sq .");
    console.enter();
    console.expect_line_above("49  ok");
    console.type("nonsense");
    console.enter();
    console.expect_line_above("stdin:4: Undefined word: nonsense");
    console.type(": spin cr begin again ; spin");  // cr shows that spin has begun
    console.enter_to_run(ConsoleTest::RunningLine::takes_signals);
    console.expect_printed("\n");
    console.type(keys::ctrl_c);
    console.wait_for_editor();
    console.expect_line_above("^Cstdin:5: User interrupt");
    console.type("7 sq .");
    console.enter();
    console.expect_line_above("49  ok");
    console.type("key . key .");
    console.enter_to_run(ConsoleTest::RunningLine::reads_keys);
    console.type("ab");  // each key as it is pressed, without Enter
    console.wait_for_editor();
    console.expect_line_above("97 98  ok");
    console.type("1 . oops");  // the report starts a line of its own
    console.enter();
    console.expect_line_above("stdin:8: Undefined word: oops");
    console.type("time&d");  // Tab completes a name whatever its case
    console.type(keys::tab);
    console.expect_line("TIME&DATE", 10);
    console.interrupt();
    // only with the names the search order finds
    console.type("wordlist constant w  w set-current : zquux ; forth-wordlist set-current");
    console.enter();
    console.expect_line_above(" ok");
    console.type("zqu");
    console.type(keys::tab);  // w is not in the order: nothing to complete
    console.type("x");
    console.enter();
    console.expect_line_above("stdin:10: Undefined word: zqux");
    console.type("w >order");
    console.enter();
    console.expect_line_above(" ok");
    console.type("zqu");
    console.type(keys::tab);
    console.expect_line("zquux", 6);
    console.interrupt();
    console.type(keys::ctrl_d);
    console.expect_exit_status(0);
}

// EKEY on a terminal: the sequences of the cursor and function keys, with
// Ctrl held, as their K- values, and a UTF-8 character as its code point;
// keys typed between two reads are not echoed, and the next line is
// edited as before.
void standard_extended_keys(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("hex ekey u. ekey u. ekey u. ekey u. ekey u. ekey u.");
    console.enter_to_run(ConsoleTest::RunningLine::reads_keys);
    // Key by key: between two reads the terminal stays out of its line
    // mode, so nothing typed meanwhile is echoed.
    console.type(keys::up);
    console.type("\x1b[1;5C");  // Ctrl-Right
    console.type("\x1bOP");     // F1
    console.type(keys::del);
    console.type("\xc3\xa9");  // e with an acute accent
    console.type("x");
    console.wait_for_editor();
    console.expect_line_above("80000002 A0000001 8000000A 80000009 E9 78  ok");
    console.type("1 2 + .");  // the line editor has the terminal as it was
    console.enter();
    console.expect_line_above("3  ok");
    console.type(keys::ctrl_d);
    console.expect_exit_status(0);
}

namespace {

std::string contents_of(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The history across sessions (TARNWICK_HISTORY names the file, set by
// the test): the second session's Up recalls the first one's lines, newest
// first; with TARNWICK_HISTORY empty nothing is written.
void standard_history(ConsoleTest& console) {
    const char* named = std::getenv("TARNWICK_HISTORY");
    if (named == nullptr || *named == '\0') throw ConsoleTestFailure("TARNWICK_HISTORY names no file");
    const std::string path = named;
    console.wait_for_editor();
    console.type("1 2 + .");
    console.enter();
    console.type("3 4 * .");
    console.enter();
    console.expect_line_above("12  ok");
    console.type(keys::ctrl_d);
    console.expect_exit_status(0);

    ConsoleTest second(console.program());
    second.wait_for_editor();
    second.type(keys::up);
    second.expect_line("3 4 * .", 7);
    second.type(keys::up);
    second.expect_line("1 2 + .", 7);
    second.enter();
    second.expect_line_above("3  ok");
    second.type(keys::ctrl_d);
    second.expect_exit_status(0);
    const std::string saved = contents_of(path);
    if (saved.find("3 4 * .\n1 2 + .\n") == std::string::npos)
        throw ConsoleTestFailure("the history file holds \"" + saved + "\"");

    setenv("TARNWICK_HISTORY", "", 1);
    ConsoleTest third(console.program());
    third.wait_for_editor();
    third.type("5 6 + .");
    third.enter();
    third.type(keys::ctrl_d);
    third.expect_exit_status(0);
    if (contents_of(path) != saved) throw ConsoleTestFailure("with TARNWICK_HISTORY empty the file changed");
    std::remove(path.c_str());
}

}  // namespace scenarios
