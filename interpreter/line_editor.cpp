// Console lines on a terminal come from GNU readline: the editing keys the
// help text names, a history (kept in memory, and in a file in the modes
// that ask for it: history_file.cpp), word completion and
// Ctrl-C to drop the line being typed. The system prints no prompt, so the
// text already on the terminal's line is handed to readline as a prompt it
// has already shown; editing then never erases or overwrites that text.
#include "line_editor.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "history_file.h"
#include "output_line.h"
#include "recorded_stdout.h"
#include "word_completion.h"

namespace {

constexpr int kHistoryEntries = 1000;
constexpr std::size_t kDefaultScreenWidth = 80;
// Ctrl-C. The terminal turns it into SIGINT, which read_key hands on as
// this key; where the terminal passes the byte on instead it does the same.
constexpr int kDiscardLineKey = 3;

volatile std::sig_atomic_t interrupt_pending = 0;
bool line_discarded = false;

void note_interrupt(int) { interrupt_pending = 1; }

// SIGINT goes to note_interrupt while a line is edited. readline installs
// its own handler at each call and again after a suspension, so read_key
// takes the signal back before every wait for a key.
void route_interrupts_to_editor() {
    struct sigaction action {};
    action.sa_handler = note_interrupt;  // no SA_RESTART: the wait must end
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

// The handler the rest of the program uses comes back after the line.
class InterruptsWhileEditing {
public:
    InterruptsWhileEditing() {
        interrupt_pending = 0;
        sigaction(SIGINT, nullptr, &previous_);
        route_interrupts_to_editor();
    }
    // No key is read after Enter: a Ctrl-C noted by now came after it. It
    // and any later one wait, blocked, for the line to run.
    ~InterruptsWhileEditing() {
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        sigprocmask(SIG_BLOCK, &interrupt, nullptr);
        sigaction(SIGINT, &previous_, nullptr);
        if (interrupt_pending || rl_pending_signal() == SIGINT) raise(SIGINT);
    }
    InterruptsWhileEditing(const InterruptsWhileEditing&) = delete;
    InterruptsWhileEditing& operator=(const InterruptsWhileEditing&) = delete;

private:
    struct sigaction previous_ {};
};

bool is_suspension(int signal) { return signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU; }

// readline's own key reading, except that Ctrl-C comes back as the discard
// key. rl_check_signals lets readline act on the other signals it caught;
// after a suspension the shell has written below the line, so the line is
// shown again there.
int read_key(std::FILE* stream) {
    for (;;) {
        route_interrupts_to_editor();
        const int caught = rl_pending_signal();
        rl_check_signals();
        if (is_suspension(caught)) rl_forced_update_display();
        if (interrupt_pending) {
            interrupt_pending = 0;
            return kDiscardLineKey;
        }
        unsigned char key;
        const ssize_t got = read(fileno(stream), &key, 1);
        if (got == 1) return key;
        if (got == 0 || errno != EINTR) return EOF;
    }
}

// Ctrl-C as in a shell: the whole line stays on screen with ^C after it,
// and editing starts again on an empty line below.
int discard_line(int, int) {
    rl_point = rl_end;
    rl_redisplay();
    std::fputs("^C", rl_outstream);
    rl_crlf();
    std::fflush(rl_outstream);
    rl_replace_line("", 1);
    line_discarded = true;
    rl_done = 1;
    return 0;
}

void set_up_readline() {
    // readline writes on the original stream: its echo is not program output.
    rl_outstream = record_standard_output();
    rl_instream = stdin;
    rl_readline_name = "Tarnwick";
    rl_change_environment = 0;  // LINES and COLUMNS stay out of Forth's environment
    rl_getc_function = read_key;
    rl_initialize();
    enable_word_completion();
    for (Keymap keymap : {emacs_standard_keymap, vi_insertion_keymap}) {
        rl_bind_keyseq_in_map("\\e[2~", rl_overwrite_mode, keymap);  // Ins
        rl_bind_keyseq_in_map("\\e[3~", rl_delete, keymap);          // Del
        rl_bind_key_in_map(kDiscardLineKey, discard_line, keymap);
    }
    rl_bind_key_in_map(kDiscardLineKey, discard_line, vi_movement_keymap);
    stifle_history(kHistoryEntries);
    load_saved_history();
}

std::size_t screen_width() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kDefaultScreenWidth;
}

bool is_blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Lines go into the history unless blank or the same as the newest entry.
void remember(const std::string& line) {
    if (is_blank(line)) return;
    const HIST_ENTRY* newest = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    if (newest != nullptr && line == newest->line) return;
    add_history(line.c_str());
    save_newest_history_line();
}

}  // namespace

void let_interrupts_in() {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
}

std::optional<std::string> read_edited_line() {
    static bool readline_ready = false;
    if (!readline_ready) {
        set_up_readline();
        readline_ready = true;
    }
    InterruptsWhileEditing interrupts;
    std::fflush(stdout);
    std::fflush(stderr);
    std::string prompt = output_row_before_cursor(screen_width());
    for (;;) {
        line_discarded = false;
        using_history();  // Up starts from the newest line again
        rl_reset_screen_size();
        rl_already_prompted = 1;
        char* typed = readline(prompt.c_str());
        if (typed == nullptr) return std::nullopt;
        forget_output_line();  // Enter or Ctrl-C left the cursor on a fresh line
        std::string line(typed);
        std::free(typed);
        if (!line_discarded) {
            remember(line);
            return line;
        }
        prompt.clear();
    }
}
