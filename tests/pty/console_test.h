// Steps of a console test, each waiting for its visible effect and failing
// with a ConsoleTestFailure when that does not come in time.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "pty_session.h"

struct ConsoleTestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keys as an xterm sends them.
namespace keys {
inline constexpr std::string_view enter = "\r";
inline constexpr std::string_view backspace = "\x7f";
inline constexpr std::string_view del = "\x1b[3~";
inline constexpr std::string_view ins = "\x1b[2~";
inline constexpr std::string_view left = "\x1b[D";
inline constexpr std::string_view right = "\x1b[C";
inline constexpr std::string_view up = "\x1b[A";
inline constexpr std::string_view down = "\x1b[B";
inline constexpr std::string_view tab = "\t";
inline constexpr std::string_view ctrl_a = "\x01";
inline constexpr std::string_view ctrl_c = "\x03";
inline constexpr std::string_view ctrl_d = "\x04";
}  // namespace keys

class ConsoleTest {
public:
    explicit ConsoleTest(const std::string& program);

    // Waits until the line editor reads keys, so that nothing typed is
    // echoed by the terminal itself.
    void wait_for_editor();
    void type(std::string_view keys);
    // Enter: the line runs, then the editor waits for the next one.
    void enter();
    // Enter, without waiting for the editor to come back: the line keeps
    // running. Returns once the editor has given the terminal back and the
    // running line has it in the mode it wants (line mode, where Ctrl-C is a
    // signal; or raw keys, as KEY reads them), so that the keys typed next
    // reach the running line and not the editor or the terminal's echo.
    enum class RunningLine { takes_signals, reads_keys };
    void enter_to_run(RunningLine mode);
    // The running line has printed text since the editor stopped.
    void expect_printed(std::string_view text);
    // Ctrl-C: the line is dropped, then the editor waits on a new line.
    void interrupt();

    // The cursor's row shows text (trailing blanks aside), with the cursor
    // in the given column when one is given.
    void expect_line(std::string_view text, int column = -1);
    // The row above the cursor's shows text.
    void expect_line_above(std::string_view text);
    // Some row of the screen shows exactly text.
    void expect_screen_row(std::string_view text);
    void expect_exit_status(int status);

    PtySession& session() { return session_; }
    // The program this test started, for a scenario that starts another
    // session of it.
    const std::string& program() const { return program_; }
    // What the screen and the output looked like, for a failure report.
    std::string report() const;

private:
    void wait_for_editor_since(std::size_t transcript_offset, std::string_view after);
    void wait_or_fail(const std::function<bool()>& ready, const std::string& what);

    std::string program_;
    PtySession session_;
};
