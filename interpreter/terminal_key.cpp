// The terminal is switched to raw input for the one key, so any key
// continues, Ctrl-C included; the rest of a key's escape sequence is
// dropped, so it does not reach the shell once the program has ended.
#include "terminal_key.h"

#include <unistd.h>

#include <cerrno>

#include "raw_terminal.h"

void wait_for_terminal_key() {
    const RawTerminal raw(ICANON | ECHO | ISIG, true);
    unsigned char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    raw.discard_typed_ahead();
}
