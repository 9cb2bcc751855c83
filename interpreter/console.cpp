// Console lines are read one character at a time from the buffered
// standard input stream, so the console is not asked once per character.
#include "console.h"

#include <cstdio>

extern "C" int read_console_line(char* buffer, int maximum) {
    int count = 0;
    while (count < maximum) {
        const int c = std::getchar();
        if (c == EOF) return -1;  // a partial last line is discarded
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    return count;
}

void wait_for_console_key() { std::getchar(); }
