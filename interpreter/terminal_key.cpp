// The terminal is switched to raw input for the one key, so any key
// continues, Ctrl-C included; the rest of a key's escape sequence is
// dropped, so it does not reach the shell once the program has ended.
#include "terminal_key.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

void wait_for_terminal_key() {
    termios saved{};
    const bool can_switch = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (can_switch) {
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    unsigned char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    if (can_switch) {
        tcflush(STDIN_FILENO, TCIFLUSH);
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
}
