/* The sizes of the fixed areas and the version, read by the assembler and
 * by C++ alike. */
#ifndef TARNWICK_SIZES_H
#define TARNWICK_SIZES_H

#define MEMORY_PAGE_SIZE  4096
#define INPUT_BUFFER_SIZE 4096
#define WORD_BUFFER_SIZE  32
#define SCRATCH_BUFFER_SIZE 4096   /* BUF's */
#define DATA_AREA_SIZE    262144
#define RETURN_STACK_SIZE 8192

/* The version number: the VERSION word and --version. Written out too,
   to be changed with it: docs/tarnwick.1 (.TH), README.md (--version),
   docs/tutorial.md, tests/install/install.sh and, for every case file,
   tests/fixtures/facts/VERSION. */
#define TARNWICK_VERSION  148

#endif
