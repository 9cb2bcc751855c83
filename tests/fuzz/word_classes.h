// The words that fuzz programs leave out, or use only in phrases or only
// inside definitions, and why: read both when the word list is sorted and
// when random bytes must not spell one of them.
#pragma once

#include <set>
#include <string>

// Words whose whole point is to write raw memory, registers or code, to
// run an arbitrary address, or to open files; RDTSC, whose value would
// make runs differ, is left out as well. CATCH runs whatever token
// the stack holds, so it only appears as ' name CATCH; BYE is placed on
// purpose.
extern const std::set<std::string> kNeverRun;

// Words that read the cell after their own: only inside definitions.
extern const std::set<std::string> kCompileOnly;

// The standard mode's words left out besides: those that write memory
// or any word's cell, compile an arbitrary token, take the input away
// from the program (so that the marker line is never read), skip lines
// ([IF] and [ELSE], and {: which reads names up to its :}, come in
// phrases of their own), name files or free arbitrary memory. FORGET and
// HIDE take only the program's own words: forgetting or hiding one of the
// system's takes the standard interpreter or the marker line's words
// away. INTERPRET is the built-in interpreter, which would take the input
// over. The marker line's own .( and CR (kMarkerLineWords) never appear
// before it, so that no defining word run in the program can take one as
// its new name, and new_name never makes one in any case. Names in
// parentheses are the system's internals.
extern const std::set<std::string> kMarkerLineWords;
extern const std::set<std::string> kStandardNeverRun;
// The standard mode's internals that read the cell after their own.
extern const std::set<std::string> kStandardCompileOnly;

// kStandardNeverRun and kMarkerLineWords, the names with FILE in them and
// the internals in parentheses.
bool standard_never_run(const std::string& word);

// Words that appear only in fixed phrases, unless hazards are asked for.
// An unbalanced THEN, ELSE, REPEAT, ENDOF or ENDCASE stores into whatever
// address the stack holds, and LOOP into that address less 8. With the
// address of S0 or R0 left there (or of BASE or BUILT-IN, 8 above them)
// the store replaces the stack bases that every restart goes back to; in
// CURRKEY, BUFFTOP or KEYFD it sends the input into arbitrary memory, in
// FILEARG it can make the files load again for ever. The machine does
// not come back from those, Ctrl-C or not. STATE, LATEST and _ENVIRON sit
// next to them, a >CFA or a CELL+ away. TO and +TO only come with the
// names value_name gives them.
extern const std::set<std::string> kPhraseOnly;

// The standard mode finds names in any case.
std::string upper_case(std::string text);
std::string lower_case(std::string text);
