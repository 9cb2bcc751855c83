// --profile: where the program spends its time, sampled by a timer and
// printed at exit on standard error, the words that took the most first.
#pragma once

// Installs the sampling handler and starts the timer, and has the report
// printed at exit. The --profile switch calls it; nothing of it runs
// without the switch.
void start_profiling();
