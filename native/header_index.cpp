// Keeping the translator's header index up to date (header_index.h).
//
// Headers lie in the data area in the order they were made, so the list
// from LATEST runs down through ever lower addresses and the index holds
// it in ascending order. Catching up (machine/header_follower.h) walks
// down from LATEST only until it meets an indexed header that is still
// the same (same address, link and code field): everything older is as it
// was. On the way, indexed headers above the walk are gone (forgotten)
// and dropped.
#include "header_index.h"

#include "header_follower.h"

namespace {

// The payload of the catch-up: the headers with what made each one.
class TranslatorIndex {
public:
    const std::vector<IndexedHeader>& brought_up_to_date() {
        follower_.catch_up(*this);
        return headers_;
    }

    bool holds_unchanged(Cell header) {
        while (!headers_.empty() && headers_.back().header > header) headers_.pop_back();
        if (headers_.empty() || headers_.back().header != header) return false;
        const IndexedHeader& known = headers_.back();
        if (known.link == header_link(header) && known.cfa == header_code_field(header)) return true;
        headers_.pop_back();
        return false;
    }

    void add(Cell header) { headers_.push_back({header, header_link(header), header_code_field(header)}); }

    void clear() { headers_.clear(); }

private:
    std::vector<IndexedHeader> headers_;
    HeaderFollower follower_;
};

TranslatorIndex index;

}  // namespace

const std::vector<IndexedHeader>& indexed_headers() { return index.brought_up_to_date(); }
