// The bytes of NEXT (lodsl; jmp *(%eax)) as machine.inc's NEXT macro
// assembles them, for the C++ that looks for a NEXT in machine code: the
// interrupt handler (a NEXT is a point between primitives) and the native
// translator (a primitive is copied up to its NEXT). The prelude's NEXT
// (prelude/10-assembler.fs) lays down the same three bytes.
#pragma once

#include <algorithm>
#include <cstddef>

constexpr unsigned char kNextCode[] = {0xAD, 0xFF, 0x20};
constexpr std::size_t kNextLength = sizeof kNextCode;

inline bool next_code_at(const unsigned char* bytes) {
    return std::equal(kNextCode, kNextCode + kNextLength, bytes);
}
