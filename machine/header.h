// Reading dictionary headers from C++. The fault handler and the console's
// completion read a dictionary that Forth code may have written over, so
// they take nothing on trust: a header must lie in the data area with room
// for its longest name, and a link must lead to an older, lower header.
#pragma once

#include <string_view>

#include "header_layout.h"
#include "word_record.h"

extern "C" {
extern Cell data_area_start;
extern Cell data_area_end;
}

constexpr Cell kHeaderFlagsOffset = HEADER_FLAGS;
constexpr Cell kHeaderNameOffset = HEADER_NAME;
constexpr unsigned char kHeaderHidden = F_HIDDEN;
constexpr unsigned char kHeaderLengthMask = F_LENMASK;

inline bool plausible_header(Cell header) {
    constexpr Cell kLongestHeaderStart = kHeaderNameOffset + kHeaderLengthMask;
    return header >= data_area_start && header <= data_area_end - kLongestHeaderStart;
}

inline unsigned char header_flags(Cell header) {
    return reinterpret_cast<const unsigned char*>(header)[kHeaderFlagsOffset];
}

inline std::string_view header_name(Cell header) {
    return {reinterpret_cast<const char*>(header + kHeaderNameOffset),
            static_cast<std::size_t>(header_flags(header) & kHeaderLengthMask)};
}

// The first multiple of 4 after the name.
inline Cell header_code_field(Cell header) {
    return (header + kHeaderNameOffset + (header_flags(header) & kHeaderLengthMask) + 3) & ~Cell{3};
}

// The next older header, or 0 at the end of the list or at a link that
// does not lead downward (which also ends any walk that has come round in
// a circle).
inline Cell next_older_header(Cell header) {
    const Cell link = *reinterpret_cast<const Cell*>(header);
    return link < header ? link : 0;
}
