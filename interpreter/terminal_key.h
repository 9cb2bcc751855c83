// One key press from the terminal, for the pause before the program ends.
#pragma once

// Waits for any key on the terminal at standard input and discards it.
void wait_for_terminal_key();
