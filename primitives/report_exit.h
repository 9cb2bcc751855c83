// report_exit's closing words, chosen at start-up.
#pragma once

// Announces the end of the program and gives the status to exit with.
// The default writes the closing message (and waits for a key unless the
// code is 0); a mode puts its own here when its switch is taken.
using ExitAnnouncer = int (*)(int code);
extern ExitAnnouncer exit_announcer;
