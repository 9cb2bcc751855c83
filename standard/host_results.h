// The values the host helpers return in place of a count, as the standard
// library's words test for them (-2: (READ-FILE-LINE) of standard/boot.fs;
// -1 there and in (REFILL-CONSOLE) and KEY, standard/lib/01-core.fs, which
// also tests standard_terminal_key's -2).
#pragma once

constexpr int kEndOfFile = -1;
constexpr int kFailure = -2;
