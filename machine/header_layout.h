/* The layout of a dictionary header and of a CREATE word, read by the
 * assembler (machine.inc) and by C++ (header.h) alike: a link cell, the
 * flags/length byte, the name, then the code field at the next multiple
 * of 4. */
#ifndef TARNWICK_HEADER_LAYOUT_H
#define TARNWICK_HEADER_LAYOUT_H

/* the flags/length byte, after the link ((FLAGS) of standard/lib/01-core.fs
   and the prelude's 4+ C@, as in prelude/04-dictionary-tools.fs, write it
   as a number) */
#define HEADER_FLAGS 4
#define HEADER_NAME  (HEADER_FLAGS + 1)  /* the name's first byte */

/* The bits of the flags/length byte. */
#define F_IMMED   128
#define F_HIDDEN  32
#define F_LENMASK 31
/* A CREATE word's cells after its code field (dodoes, machine/inner.S):
   the does-cell, the threaded code DOES> gave the word or 0, then the
   data (also the native translator's, control_flow.cpp and
   float_cache.cpp). The standard mode's >BODY (standard/lib/01-core.fs)
   writes CREATE_BODY as a number. */
#define CREATE_DOES_CELL 4
#define CREATE_BODY      8

#endif
