// KEY and KEY? of the standard mode on a terminal, where keys are taken as
// they are pressed instead of from whole lines.
#pragma once

// Gives the terminal back its line mode after KEY or KEY? took it out of
// it; before any line is read from standard input.
void leave_key_mode();
// On a terminal, a newline if the line under the cursor has output on it,
// so that a report starts a line of its own.
void start_fresh_output_line();
// On a terminal, whether a key has been pressed; elsewhere KEY takes
// whole lines and does not report a wait, so always true.
bool key_ready();

extern "C" {
// KEY on a terminal: one key as it is pressed, not echoed, or
// kEndOfFile; Ctrl-C stays a signal and ends the wait. -2 when the
// console is no terminal: KEY takes its characters from whole lines.
int standard_terminal_key();
}
