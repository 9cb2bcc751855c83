/*
 * The modes a start-up switch turns on, one bit each, read by the
 * assembler and by C++ alike. active_modes holds the bits of this run;
 * start-up sets it before the dictionary is built and nothing changes it
 * afterwards.
 *
 * Each mode's switch, sources and hooks: mode_table.h; its words:
 * mode_words.def.
 *
 * What script mode sets up at start-up (the script's path, descriptor and
 * lines, its error report), for the other modes to reuse when they are on
 * together with it: script/script_mode.h.
 */
#ifndef TARNWICK_MODES_H
#define TARNWICK_MODES_H

/* standard/lib/99-start.fs tests MODE_SCRIPT and MODE_NATIVE by value,
   standard/boot.fs MODE_SCRIPT. */
#define MODE_SCRIPT   1
#define MODE_STANDARD 2
#define MODE_NATIVE   4

#ifdef __cplusplus
#include <cstdint>
extern "C" std::uint32_t active_modes;
inline bool mode_active(std::uint32_t mode) { return (active_modes & mode) != 0; }
#endif

#endif
