// The terminal at standard input out of its line mode for as long as a
// RawTerminal lives, and back in the modes it had afterwards: for the
// words and the pause that take single keys. A terminal whose modes
// cannot be read is left alone.
#pragma once

#include <termios.h>

class RawTerminal {
public:
    // cleared: the local modes to turn off (ICANON, ECHO, ISIG ...);
    // one_byte_reads: a read returns as soon as one byte is there.
    RawTerminal(tcflag_t cleared, bool one_byte_reads);
    ~RawTerminal();
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    // Drops what was typed and not read yet, so that the rest of a key's
    // escape sequence does not reach the next reader.
    void discard_typed_ahead() const;

private:
    termios saved_{};
    bool switched_;
};
