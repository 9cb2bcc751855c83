// The block buffers of the standard mode's BLOCK word set, on one block
// file: block n is the 1,024 bytes at n * 1024 (gforth's layout), so
// block 0 is the file's start. The buffers live here, not in the
// dictionary, so that the end of the program (BYE, the end of input, a
// script's end, all through report_exit's std::exit) can write back what
// was UPDATEd.
#pragma once

#include <cstdint>

extern "C" {
// The block operations of (HOST-FILE-OP), numbers 40 to 50, with their
// arguments at args (args[0] the top); a result below 0 is a THROW code:
//   40 block        ( u )        the buffer's address, read from the file
//   41 buffer       ( u )        the buffer's address, not read
//   42 update       ( )          0, or -35 when no buffer is current
//   43 save         ( )          0 after every updated buffer is written
//   44 empty        ( )          0; every buffer unassigned, nothing written
//   45 open         ( addr u )   0 after the updated buffers are written
//                                and the file addr u is the block file
//   46 pin          ( addr )     0; the buffer at addr is being
//                                interpreted and keeps its block
//   47 unpin        ( addr )     0; one interpretation of it less
//   48 unpin all    ( )          0; no buffer is being interpreted
//   49 updated      ( )          true when the current buffer is UPDATEd
//   50 name         ( )          the block file's name, NUL-terminated
int standard_block_operation(const std::uint32_t* args, int operation);
}

// Whether operation is one of the block operations.
bool is_block_operation(int operation);
