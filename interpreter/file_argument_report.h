// The reason a /f: file argument could not be opened or read, on standard
// error.
#pragma once

// Called by the open service when an open fails: if the open was asked for
// by the loading of the /f: arguments (LOAD-FILE called from LOAD-ARG),
// writes one line naming the path and the host's reason.
void report_unopened_file_argument(const char* path, int error);

// Writes that line, whoever found the file argument could not be opened,
// and the same for one that opens but cannot be read.
void report_unopenable_file_argument(const char* path, int error);
void report_unreadable_file_argument(const char* path, int error);

// Called by the open service when an open succeeds: remembers the file if
// it is a /f: argument's, for read_file_chunk.
void note_opened_file(const char* path, int fd);

// next_key's reader of a loaded file's chunks (the host's read): a read
// of the /f: file argument that fails, other than by Ctrl-C, writes one
// line naming the path and the host's reason; it still counts as the end.
extern "C" int read_file_chunk(int fd, char* buffer, unsigned count);
