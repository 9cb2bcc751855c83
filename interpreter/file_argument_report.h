// The reason a /f: file argument could not be opened or read, on standard
// error.
#pragma once

// Called by the open service when an open fails: if the open was asked for
// by the loading of the /f: arguments (LOAD-FILE called from LOAD-ARG),
// writes one line naming the path and the host's reason.
void report_unopened_file_argument(const char* path, int error);

// Writes that line, whoever found the file argument could not be opened.
void report_unopenable_file_argument(const char* path, int error);

// Writes the line for a file argument that opened but could not be read
// (a directory), for a mode whose loader finds that out.
void report_unreadable_file_argument(const char* path, int error);

// A mode's loader notes a file argument it could not load; the standard
// mode's end then gives status 1 instead of 0.
void note_failed_file_argument();
bool a_file_argument_failed();
