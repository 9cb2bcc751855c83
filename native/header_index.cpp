// Keeping the translator's header index up to date (header_index.h).
//
// Headers lie in the data area in the order they were made, so the list
// from LATEST runs down through ever lower addresses and the index holds
// it in ascending order. Bringing it up to date walks down from LATEST
// only until it meets an indexed header that is still the same (same
// address, link and code field): everything older is as it was. On the
// way, indexed headers above the walk are gone (forgotten) and dropped.
// Each header is added once and dropped once, so keeping the index costs
// time in proportion to the headers made, however often it is asked.
#include "header_index.h"

#include <algorithm>

#include "header.h"

namespace {

std::vector<IndexedHeader> index;

}  // namespace

const std::vector<IndexedHeader>& indexed_headers() {
    std::vector<IndexedHeader> newer;  // newest first
    bool met_index = false;
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header)) {
        while (!index.empty() && index.back().header > header) index.pop_back();
        const IndexedHeader here{header, header_link(header), header_code_field(header)};
        if (!index.empty() && index.back().header == header) {
            const IndexedHeader& known = index.back();
            if (known.link == here.link && known.cfa == here.cfa) {
                met_index = true;
                break;
            }
            index.pop_back();
        }
        newer.push_back(here);
    }
    // A walk that ended below every indexed header leaves none of them.
    if (!met_index) index.clear();
    index.insert(index.end(), newer.rbegin(), newer.rend());
    return index;
}
