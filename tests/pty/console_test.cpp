// Knowing when the line editor is reading keys: readline switches on
// bracketed paste when it starts reading a line and off when it stops, so
// the newest of those two sequences tells whether it is reading; the
// terminal's input modes must also have been switched to raw keys.
#include "console_test.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Bounds each single wait or send, not a whole scenario, so a test with many steps may run far
// longer.
constexpr auto kPatience = 30s;  // generous: a loaded machine may be slow
constexpr int kRows = 30;
constexpr int kColumns = 100;
constexpr std::string_view kEditorStarted = "\x1b[?2004h";
constexpr std::string_view kEditorStopped = "\x1b[?2004l";
// Counted in raw bytes before escaping, so the printed text can be longer than this.
constexpr std::size_t kReportedTranscript = 3000;

// Makes control bytes readable in failure messages. A newline shows as \n and still breaks the
// line, so long output keeps its shape.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside the digits
        // below. As unsigned, 0xc3 gives 12 and 3, printed as \xc3.
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\n')
            text += "\\n\n";
        else if (byte == '\r')
            text += "\\r";
        else if (byte == '\x1b')
            text += "\\e";
        else if (value < 0x20 || value >= 0x7f) {
            static const char digits[] = "0123456789abcdef";
            text += "\\x";
            text += digits[value >> 4];
            text += digits[value & 15];
        } else {
            text += byte;
        }
    }
    return text;
}

std::string quoted(std::string_view text) { return "\"" + escaped(text) + "\""; }

}  // namespace

// Building session_ already starts the program, so its output may begin before the first step of a
// scenario.
ConsoleTest::ConsoleTest(const std::string& program) : program_(program), session_(program, kRows, kColumns) {}

// A program that has ended will show nothing more: no need to wait on.
void ConsoleTest::wait_or_fail(const std::function<bool()>& ready, const std::string& what) {
    // has_exited() also gathers the output left behind by an ended program. That can arrive after
    // ready() said no, so ready() is asked once more before the end counts as a failure.
    const bool done = session_.wait_until([&] { return ready() || session_.has_exited(); }, kPatience);
    if (done && ready()) return;
    if (done) throw ConsoleTestFailure("the program ended while waiting for " + what);
    throw ConsoleTestFailure("timed out waiting for " + what);
}

// Until the program handles Enter, the previous start sequence is still the newest and the keys
// are still raw. The offset rules that old start out, so the wait cannot succeed too early.
void ConsoleTest::wait_for_editor_since(std::size_t transcript_offset, std::string_view after) {
    wait_or_fail(
        [&] {
            const std::string& output = session_.transcript();
            const std::size_t started = output.rfind(kEditorStarted);
            const std::size_t stopped = output.rfind(kEditorStopped);
            return started != std::string::npos && started >= transcript_offset &&
                   (stopped == std::string::npos || stopped < started) && session_.reads_raw_keys();
        },
        "the line editor to read keys " + std::string(after));
}

// Offset 0 accepts a start sequence from anywhere in the transcript, even one that has already
// arrived.
void ConsoleTest::wait_for_editor() { wait_for_editor_since(0, "at start-up"); }

// Returns once the bytes are written, not when the program has acted on them; a following
// expectation has to wait for the effect.
void ConsoleTest::type(std::string_view keys) {
    if (!session_.send(keys, kPatience)) throw ConsoleTestFailure("could not send the keys " + quoted(keys));
}

void ConsoleTest::enter() {
    // Taken before the key is sent, because send() may itself collect output, and a start sequence
    // gathered there must still count.
    const std::size_t offset = session_.transcript().size();
    type(keys::enter);
    wait_for_editor_since(offset, "after Enter");
}

void ConsoleTest::enter_to_run(RunningLine mode) {
    const std::size_t offset = session_.transcript().size();
    type(keys::enter);
    wait_or_fail(
        [&] {
            const std::string& output = session_.transcript();
            const std::size_t stopped = output.rfind(kEditorStopped);
            // The stop must belong to this Enter and no new start may follow it. A line that
            // finishes quickly can therefore time out here, so the line has to keep running.
            if (stopped == std::string::npos || stopped < offset ||
                output.find(kEditorStarted, stopped) != std::string::npos)
                return false;
            // readline's raw keys, still there for a moment after it stopped,
            // do not map Return; KEY's do.
            if (mode == RunningLine::reads_keys) return session_.reads_raw_keys() && session_.maps_return_to_newline();
            // Both checks matter: the first is also true when the terminal modes cannot be read,
            // but the second is then false.
            return !session_.reads_raw_keys() && session_.signals_enabled();
        },
        mode == RunningLine::reads_keys ? "the running line to read raw keys"
                                        : "the editor to give the terminal back to the running line");
}

void ConsoleTest::expect_printed(std::string_view text) {
    wait_or_fail(
        [&] {
            // Searching from the newest stop keeps the echo of the typed line from matching. Text
            // printed before this call counts too.
            const std::string& output = session_.transcript();
            const std::size_t stopped = output.rfind(kEditorStopped);
            return stopped != std::string::npos && output.find(text, stopped) != std::string::npos;
        },
        "the running line to print " + quoted(text));
}

void ConsoleTest::interrupt() {
    const std::size_t offset = session_.transcript().size();
    type(keys::ctrl_c);
    // Set inside the condition and used after it: the editor must start again beyond the line end
    // that follows ^C, not merely after the key was sent.
    std::size_t new_line = std::string::npos;
    wait_or_fail(
        [&] {
            const std::size_t shown = session_.transcript().find("^C", offset);
            if (shown != std::string::npos) new_line = session_.transcript().find('\n', shown);
            return new_line != std::string::npos;
        },
        "^C and a new line after Ctrl-C");
    wait_for_editor_since(new_line, "after Ctrl-C");
}

// Columns count from 0, so after typing the nine characters of "q6x5 EMIT" the cursor is in column
// 9. A negative column leaves the position unchecked.
void ConsoleTest::expect_line(std::string_view text, int column) {
    const TerminalScreen& screen = session_.screen();
    std::string what = "the cursor's row to show " + quoted(text);
    if (column >= 0) what += " with the cursor in column " + std::to_string(column);
    wait_or_fail([&] { return screen.cursor_row_text() == text && (column < 0 || screen.cursor_column() == column); },
                 what);
}

void ConsoleTest::expect_line_above(std::string_view text) {
    const TerminalScreen& screen = session_.screen();
    wait_or_fail([&] { return screen.row(screen.cursor_row() - 1) == text; },
                 "the row above the cursor to show " + quoted(text));
}

// The cursor's position does not matter, and a matching row left by an earlier step passes at
// once.
void ConsoleTest::expect_screen_row(std::string_view text) {
    const TerminalScreen& screen = session_.screen();
    wait_or_fail(
        [&] {
            for (int r = 0; r < screen.rows(); ++r)
                if (screen.row(r) == text) return true;
            return false;
        },
        "a row showing " + quoted(text));
}

void ConsoleTest::expect_exit_status(int status) {
    const std::optional<int> ended = session_.wait_for_exit(kPatience);
    // wait_for_exit() returns nothing both on a timeout and on a death by signal, so the signal is
    // checked first to tell them apart.
    if (session_.terminating_signal() != 0)
        throw ConsoleTestFailure("the program was killed by signal " + std::to_string(session_.terminating_signal()));
    if (!ended) throw ConsoleTestFailure("timed out waiting for the program to exit");
    if (*ended != status)
        throw ConsoleTestFailure("exit status " + std::to_string(*ended) + ", expected " + std::to_string(status));
}

std::string ConsoleTest::report() const {
    std::string text = "screen:\n" + session_.screen().dump();
    for (const std::string& sequence : session_.screen().unknown_sequences())
        text += "unknown control sequence: " + escaped(sequence) + "\n";
    const std::string& output = session_.transcript();
    // With 5000 bytes of output, from is 2000 and the last 3000 are shown; shorter output is shown
    // whole, without the "(its end)" note.
    const std::size_t from = output.size() > kReportedTranscript ? output.size() - kReportedTranscript : 0;
    text += "output" + std::string(from > 0 ? " (its end)" : "") + ":\n" + escaped(output.substr(from)) + "\n";
    return text;
}
