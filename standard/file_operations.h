// The file operations the machine's services lack, and the few other host
// services the standard library needs, behind one service handle
// ((HOST-FILE-OP), standard/words.S) chosen by number.
#pragma once

#include <cstdint>

extern "C" {
// The file operations, with their arguments in the data-stack cells at
// args (args[0] the top):
//   0 delete     ( addr u )              ior
//   1 rename     ( addr1 u1 addr2 u2 )   ior
//   2 resize     ( ud fd )               ior
//   3 size       ( fd )                  the size, or -1
//   4 status     ( addr u )              0 if the file exists, else errno
//   5 terminal   ( )                     true when the console is a terminal
//   6 argument   ( addr u )              0 if the file argument opens and is
//                                        no directory; else the reason on
//                                        standard error, and errno
//   7 sleep      ( u )                   0 after u milliseconds, or at Ctrl-C
//   8 clock      ( addr )                0; the local time at addr: second,
//                                        minute, hour, day, month, year
//   9 key ready  ( )                     true when KEY would not wait
//  10 fresh line ( )                     0; a newline first if the terminal's
//                                        line has output on it
//  11 meaning    ( n )                   the meaning of THROW n, a NUL-
//                                        terminated string, or 0 for none
//  12 image point ( xt )                 0; when the run makes the start-up
//                                        image, it is written and the run
//                                        ends (image_save.cpp)
//  40 to 50                              the block buffers (block_file.h)
int standard_file_operation(const std::uint32_t* args, int operation);
int standard_image_point(std::uint32_t first_word);  // image_save.cpp
}
