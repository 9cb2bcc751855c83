// The line editor's scenarios, run against the machine without a prelude,
// so that what they see on the screen is the editor's work alone.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console_scenarios.h"

namespace scenarios {

// Left, Backspace and Del edit the line; Enter runs what it shows.
void editing_keys(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("q6x5 EMIT");
    console.expect_line("q6x5 EMIT", 9);
    for (int i = 0; i < 6; ++i) console.type(keys::left);
    console.expect_line("q6x5 EMIT", 3);
    console.type(keys::backspace);
    console.expect_line("q65 EMIT", 2);
    console.type(keys::left);
    console.type(keys::left);
    console.expect_line("q65 EMIT", 0);
    console.type(keys::del);
    console.expect_line("65 EMIT", 0);
    console.type(keys::right);
    console.expect_line("65 EMIT", 1);
    console.enter();
    console.expect_line("A", 1);
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// Ins switches to overwriting and back to inserting.
void insert_key(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("1 2 + 48 + EMIT");
    console.type(keys::ctrl_a);
    console.type(keys::ins);
    console.type("3");
    console.expect_line("3 2 + 48 + EMIT", 1);
    console.type(keys::ins);
    console.type("1");
    console.expect_line("31 2 + 48 + EMIT", 2);
    console.enter();
    console.expect_line("Q");  // 31 + 2 + 48 is 81
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// Up and Down walk through the lines entered before; Enter runs one again.
void history_keys(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("65 EMIT");
    console.enter();
    console.expect_line("A");
    console.type("66 EMIT");
    console.enter();
    console.expect_line("B");
    console.type(keys::up);
    console.expect_line("B66 EMIT");
    console.type(keys::up);
    console.expect_line("B65 EMIT");
    console.type(keys::down);
    console.expect_line("B66 EMIT");
    console.type(keys::up);
    console.expect_line("B65 EMIT");
    console.enter();
    console.expect_line("A");
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
    // The default mode keeps its history in memory only: the file the
    // test names for it (TARNWICK_HISTORY) is not written.
    const char* history_file = std::getenv("TARNWICK_HISTORY");
    if (history_file != nullptr && *history_file != '\0' && std::filesystem::exists(history_file)) {
        std::filesystem::remove(history_file);
        throw ConsoleTestFailure(std::string("the default mode wrote a history file: ") + history_file);
    }
}

// Tab completes built-in names, those with punctuation included; a second
// Tab lists the candidates, unless the first one finished the word.
void complete_builtin_words(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("DROPA");
    console.type(keys::tab);
    console.expect_line("DROPALL", 8);
    console.type(keys::tab);  // would offer to list every word and take the next key as the answer
    console.type("(FI");
    console.type(keys::tab);
    console.expect_line("DROPALL (FIND)", 15);
    console.type("['");
    console.type(keys::tab);
    console.expect_line("DROPALL (FIND) [']", 19);
    console.type("SYSCALL");
    console.type(keys::tab);
    console.type(keys::tab);
    console.expect_screen_row("SYSCALL0  SYSCALL1  SYSCALL2  SYSCALL3");
    console.expect_line("DROPALL (FIND) ['] SYSCALL", 26);
    console.interrupt();
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// New definitions are offered at once, a name defined twice only once,
// and hidden names never.
void complete_defined_words(ConsoleTest& console) {
    console.wait_for_editor();
    console.type(": MYWORD 65 EMIT ;");
    console.enter();
    console.type(": MYWORD 66 EMIT ;");
    console.enter();
    console.type(": MYWORE ;");
    console.enter();
    console.type(": SECRETWORD ; HIDE SECRETWORD");
    console.enter();
    console.type("MYW");
    console.type(keys::tab);
    console.expect_line("MYWOR", 5);
    console.type(keys::tab);
    console.expect_screen_row("MYWORD  MYWORE");
    console.type("D");
    console.type(keys::tab);
    console.expect_line("MYWORD", 7);
    console.enter();
    console.expect_line("B", 1);
    console.type("SECRETW");
    console.type(keys::tab);
    console.type("!");
    console.expect_line("BSECRETW!", 9);
    console.interrupt();
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// Output already on the line stands where it is: Backspace at the start of
// the input, Ctrl-A and history recall leave it alone.
void output_stays_on_the_line(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("65 EMIT");
    console.enter();
    console.expect_line("A", 1);
    console.type("x");
    console.expect_line("Ax", 2);
    console.type(keys::backspace);
    console.type(keys::backspace);
    console.expect_line("A", 1);
    console.type(keys::ctrl_a);
    console.expect_line("A", 1);
    console.type("66 EMIT");
    console.expect_line("A66 EMIT", 8);
    console.enter();
    console.expect_line("B", 1);
    console.type("1 2 .S");
    console.enter();
    console.expect_line("( 1 2 )", 8);
    console.type("x");
    console.type(keys::backspace);
    console.type(keys::backspace);
    console.type(keys::ctrl_a);
    console.type("DROPALL");
    console.expect_line("( 1 2 ) DROPALL", 15);
    console.enter();
    console.type(keys::up);
    console.expect_line("DROPALL", 7);
    console.type(keys::ctrl_a);
    console.type("65 EMIT ");
    console.expect_line("65 EMIT DROPALL", 8);
    console.enter();
    console.expect_line("A", 1);
    console.type(keys::up);
    console.expect_line("A65 EMIT DROPALL", 16);
    console.interrupt();
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// Ctrl-C drops the line being edited, shows ^C and starts an empty line;
// the program goes on.
void interrupt_drops_the_line(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("66 EMIT");
    console.type(keys::left);
    console.type(keys::left);
    console.expect_line("66 EMIT", 5);
    console.interrupt();
    console.expect_line_above("66 EMIT^C");
    console.expect_line("", 0);
    console.type("65 EMIT");
    console.enter();
    console.expect_line("A", 1);
    console.interrupt();
    console.expect_line_above("A^C");
    console.type(keys::up);
    console.expect_line("65 EMIT", 7);  // the dropped line is not in the history
    console.enter();
    console.expect_line("A", 1);
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

// Ctrl-D on an empty line ends the input: END OF FILE, status 10, no wait.
void end_of_input(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("65 EMIT");
    console.enter();
    console.type("x");
    console.type(keys::ctrl_d);  // not at the end of input: Ctrl-D deletes forward
    console.type(keys::backspace);
    console.expect_line("A", 1);
    console.type(keys::ctrl_d);
    console.expect_screen_row("END OF FILE");
    console.expect_exit_status(10);
}

// The pause before an exit with a code takes one key from the terminal.
void exit_waits_for_a_key(ConsoleTest& console) {
    console.wait_for_editor();
    console.type("5 SYS_EXIT SYSCALL1");
    console.type(keys::enter);
    console.expect_screen_row("EXIT CODE: 5");
    console.expect_line("Enter to continue...");
    PtySession& session = console.session();
    if (!session.wait_until([&] { return session.reads_raw_keys() && !session.signals_enabled(); },
                            std::chrono::seconds(30)))
        throw ConsoleTestFailure("timed out waiting for the pause to read one raw key");
    if (session.has_exited()) throw ConsoleTestFailure("the program ended before a key was pressed");
    console.type("x");
    console.expect_exit_status(5);
}

// A line longer than the 4,096-byte input buffer arrives whole, in pieces.
void long_line(ConsoleTest& console) {
    constexpr int kWords = 600;  // 4,800 bytes
    std::string line;
    for (int i = 0; i < kWords; ++i) line += "65 EMIT ";
    console.wait_for_editor();
    console.type(line);
    const std::size_t offset = console.session().transcript().size();
    console.enter();
    const std::string& output = console.session().transcript();
    // What the line printed lies between the editor stopping and starting again.
    const std::size_t stopped = output.find("\x1b[?2004l", offset);
    if (stopped == std::string::npos) throw ConsoleTestFailure("the line editor did not stop after Enter");
    const std::size_t started = output.find("\x1b[?2004h", stopped);
    const std::string printed = output.substr(stopped, started - stopped);
    const auto letters = std::count(printed.begin(), printed.end(), 'A');
    if (letters != kWords)
        throw ConsoleTestFailure("the long line printed " + std::to_string(letters) + " letters, expected " +
                                 std::to_string(kWords));
    console.type(keys::ctrl_d);
    console.expect_exit_status(10);
}

}  // namespace scenarios
