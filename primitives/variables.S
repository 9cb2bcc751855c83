/*
 * System variables, constants and the machine's fixed cells and buffers.
 *
 * A variable word pushes the address of its cell var_<label>; a constant
 * word pushes its value. Both are one push followed by NEXT.
 * The cells live in static storage outside the data area.
 * Registers: ESI IP, ESP data stack, EBP return stack; each word here
 * only pushes.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* Fixed buffers and internal cells, zero at start. */
    .bss
    .balign 16
    .globl keybuf, word_buffer, emit_scratch, saved_ip, prelude_ptr
    .globl scratch_buffer, saved_sp, saved_rp, s0_block_copy, machine_s0
keybuf:         .skip INPUT_BUFFER_SIZE
word_buffer:    .skip WORD_BUFFER_SIZE
scratch_buffer: .skip SCRATCH_BUFFER_SIZE
saved_ip:       .skip 4
s0_block_copy:  .skip S0_BLOCK_SIZE  /* argc, argv, envp as start-up found them */
machine_s0:     .skip 4          /* S0 as start-up set it, whatever S0 holds later */
saved_sp:       .skip 4          /* with saved_ip and saved_rp: the machine */
saved_rp:       .skip 4          /* as the last recording routine found it */
prelude_ptr:    .skip 4
emit_scratch:   .skip 4

/* STATE ( -- addr ) the compile state: 0 interpreting, 1 compiling */
DEFVAR STATE
/* DP ( -- addr ) HERE, the next free byte of the data area */
DEFVAR DP
/* LATEST ( -- addr ) the newest header */
DEFVAR LATEST
/* R0 ( -- addr ) the empty return-stack position */
DEFVAR RZ
/* S0 ( -- addr ) the empty data-stack position, at argc */
DEFVAR SZ
/* BASE ( -- addr ) the number base */
DEFVAR BASE, 10
/* BUILT-IN ( -- addr ) the header of the newest built-in word */
DEFVAR BUILTIN
/* CURRKEY ( -- addr ) the next unread input byte */
DEFVAR CURRKEY, keybuf
/* BUFFTOP ( -- addr ) one past the last input byte */
DEFVAR BUFFTOP, keybuf
/* KEYFD ( -- addr ) the source file being loaded, 0 for none */
DEFVAR KEYFD
/* _ENVIRON ( -- addr ) a cell holding the address of environ */
DEFVAR ENVIRON, environ

/* VERSION ( -- 148 ) */
DEFCONST VERSION, TARNWICK_VERSION
/* DOCOL ( -- addr ) the codeword of every colon definition */
DEFCONST DOCOL, docol
/* F_IMMED ( -- 128 ) the immediate bit of the flags/length byte */
DEFCONST IMMED_FLAG, F_IMMED
/* F_HIDDEN ( -- 32 ) the hidden bit */
DEFCONST HIDDEN_FLAG, F_HIDDEN
/* F_LENMASK ( -- 31 ) the length bits */
DEFCONST LENGTH_MASK, F_LENMASK
/* O_RDONLY ( -- 0 ) access mode: read only */
DEFCONST O_RDONLY, 0
/* O_WRONLY ( -- 1 ) access mode: write only */
DEFCONST O_WRONLY, 1
/* O_RDWR ( -- 2 ) access mode: read and write */
DEFCONST O_RDWR, 2
/* O_CREAT ( -- 256 ) create the file if it does not exist */
DEFCONST O_CREAT, 256
/* O_EXCL ( -- 1024 ) with O_CREAT, fail if the file exists */
DEFCONST O_EXCL, 1024
/* O_TRUNC ( -- 512 ) cut an existing file to length 0 */
DEFCONST O_TRUNC, 512
/* O_APPEND ( -- 8 ) every write goes to the end */
DEFCONST O_APPEND, 8
/* S_READ ( -- 256 ) a created file is readable */
DEFCONST S_READ, 256
/* S_IWRITE ( -- 128 ) a created file is writable */
DEFCONST S_IWRITE, 128
/* S_IRDWR ( -- 384 ) readable and writable */
DEFCONST S_IRDWR, 384
/* SEEK_SET ( -- 0 ) seek from the start */
DEFCONST SEEK_SET, 0
/* SEEK_CUR ( -- 1 ) seek from the current position */
DEFCONST SEEK_CUR, 1
/* SEEK_END ( -- 2 ) seek from the end */
DEFCONST SEEK_END, 2
/* BUFSIZE ( -- 4096 ) the size of the input buffer */
DEFCONST BUFSIZE, INPUT_BUFFER_SIZE
/* BUF ( -- addr ) a 4,096-byte scratch buffer for programs */
DEFCONST BUF, scratch_buffer
/* KEYBUF ( -- addr ) the input buffer */
DEFCONST KEYBUF, keybuf
/* DODOES ( -- addr ) the codeword of CREATE and VARIABLE words */
DEFCONST DODOES, dodoes
