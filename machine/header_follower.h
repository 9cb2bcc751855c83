// Following the dictionary's list of headers as it grows: the one way
// every index of the headers (the start-up search's, the standard mode's
// name index, the translator's index) catches up with LATEST.
//
// New definitions only ever add headers above LATEST, so catching up
// walks down from LATEST until it meets a header the index holds as it
// was, and adds the ones above it, oldest first. A walk that meets none
// (FORGET, a MARKER, a program storing into LATEST) has gone through the
// whole list: the index starts again from what the walk found. Each
// header is added once per walk that finds it new, so keeping an index
// costs time in proportion to the headers made, however often it asks.
#pragma once

#include <vector>

#include "header.h"

// The index's side, its payload: what it keeps for each header.
//   bool holds_unchanged(Cell header): the index holds header as it is
//     now; it may drop, on the way, what it holds above header (gone);
//   void add(Cell header): header is new, and newer than all it holds;
//   void clear(): start again (the adds of the whole list follow).
class HeaderFollower {
public:
    template <typename Index>
    void catch_up(Index& index) {
        newer_.clear();
        Cell header = var_LATEST;
        while (header != 0 && plausible_header(header) && !index.holds_unchanged(header)) {
            newer_.push_back(header);
            header = next_older_header(header);
        }
        if (header == 0 || !plausible_header(header)) index.clear();
        for (auto it = newer_.rbegin(); it != newer_.rend(); ++it) index.add(*it);
    }

    // Room for a first walk of this many headers, so that it does not
    // grow the list a header at a time.
    void reserve(std::size_t headers) { newer_.reserve(headers); }

private:
    std::vector<Cell> newer_;  // newest first; kept from one walk to the next
};
