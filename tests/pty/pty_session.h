// A program run on a pseudo-terminal: keystrokes in, output into a
// transcript and a screen model, and its exit status.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "terminal_screen.h"

class PtySession {
public:
    // Starts program on a new terminal of the given size, with TERM=xterm
    // and no readline start-up file.
    PtySession(const std::string& program, int rows, int columns);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Sends the bytes as typed keys; false if they could not all be sent in
    // time (the program stopped reading).
    bool send(std::string_view keys, std::chrono::milliseconds timeout);

    // Collects output until ready() holds; false if it did not in time.
    bool wait_until(const std::function<bool()>& ready, std::chrono::milliseconds timeout);

    // The program's exit status once it has ended; nothing if it is still
    // running after the timeout, or ended through a signal (then
    // terminating_signal() names it).
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);

    // Once it has, everything the program wrote has been collected.
    bool has_exited();
    int terminating_signal() const { return terminating_signal_; }

    // The terminal's input modes as the program last set them.
    bool reads_raw_keys() const;       // no line buffering, no echo
    bool signals_enabled() const;      // Ctrl-C becomes SIGINT
    bool maps_return_to_newline() const;  // off while readline reads

    const std::string& transcript() const { return transcript_; }
    const TerminalScreen& screen() const { return screen_; }

private:
    ssize_t take_output();
    void collect(int wait_milliseconds);
    void collect_rest();

    int terminal_ = -1;
    pid_t child_ = -1;
    bool exited_ = false;
    int exit_status_ = -1;
    int terminating_signal_ = 0;
    std::string transcript_;
    TerminalScreen screen_;
};
