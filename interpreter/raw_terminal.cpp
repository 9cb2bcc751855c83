/*
 * Copies the terminal's modes for the destructor to put back; if tcgetattr fails, no later step
 * touches the terminal.
 */
#include "raw_terminal.h"

#include <unistd.h>

RawTerminal::RawTerminal(tcflag_t cleared, bool one_byte_reads)
    : switched_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!switched_) return;
    termios raw = saved_;
    raw.c_lflag &= ~cleared;
    // Takes effect only with ICANON cleared: a read then blocks, without timeout, until one byte
    // arrives.
    if (one_byte_reads) {
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

RawTerminal::~RawTerminal() {
    if (switched_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

void RawTerminal::discard_typed_ahead() const {
    if (switched_) tcflush(STDIN_FILENO, TCIFLUSH);
}
