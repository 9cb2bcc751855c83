// The C library's standard output stream, made to note what it writes.
#pragma once

#include <cstdio>

// Replaces stdout with a stream that writes straight to descriptor 1 and
// records the bytes as terminal output, so text printed with printf (the
// stack print) counts as text already on the line. Hands back the stream
// stdout was before, for output that must not be recorded.
std::FILE* record_standard_output();
