/*
 * The codes of the word table's columns (machine/words.def), for the
 * assembler, which lays them down in each word record (machine/startup.S),
 * and for C++, which reads them there (word_record.h). Each column's
 * value in a row is pasted to its prefix: NONE in the operand column is
 * OPERAND_NONE, CELLS(1, 2) in an effect column EFFECT_CELLS(1, 2).
 */
#pragma once

#define OPERAND_NONE 0
#define OPERAND_CELL 1
#define OPERAND_OFFSET 2
#define OPERAND_STRING 3

#define CODE_FIXED 0
#define CODE_COPY 1
#define CODE_REFUSED(place) CODE_FIXED

/* An effect is two numbers, cells in and cells out; -1 -1 when it varies. */
#define EFFECT_VARIES_CELLS (-1)
#define EFFECT_CELLS(in, out) in, out
#define EFFECT_VARIES EFFECT_VARIES_CELLS, EFFECT_VARIES_CELLS
