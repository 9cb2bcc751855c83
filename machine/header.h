// Reading dictionary headers from C++. The fault handler and the console's
// completion read a dictionary that Forth code may have written over, so
// they take nothing on trust: a header must lie in the data area with room
// for its longest name, and a link must lead to an older, lower header.
#pragma once

#include <string_view>

#include "header_layout.h"
#include "memory.h"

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

// The header's link field, as a program may have left it.
inline Cell header_link(Cell header) { return *reinterpret_cast<const Cell*>(header); }

// The next older header, or 0 at the end of the list or at a link that
// does not lead downward (which also ends any walk that has come round in
// a circle).
inline Cell next_older_header(Cell header) {
    const Cell link = header_link(header);
    return link < header ? link : 0;
}

// Calls visit(header, newer) for each visible header of the name, newest
// first, until visit returns false; newer is the header made right after
// it (0 for the newest). Returns false if the walk stopped at a header
// that is not plausible, true if it reached the end of the list or visit
// ended it.
template <typename Visit>
bool visit_visible_headers(std::string_view name, Visit visit) {
    Cell newer = 0;
    for (Cell header = var_LATEST; header != 0; header = next_older_header(header)) {
        if (!plausible_header(header)) return false;
        if ((header_flags(header) & kHeaderHidden) == 0 && header_name(header) == name && !visit(header, newer))
            return true;
        newer = header;
    }
    return true;
}
