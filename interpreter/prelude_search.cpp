// The default mode's dictionary search while the embedded lines are read
// (the prelude and the modes' own source): a hash index of the headers in
// place of a walk of the whole list for each name, which took four fifths
// of the start-up's instructions.
//
// The index gives exactly find_header's answers (interpreter/dictionary.S):
// the newest header reachable from LATEST (next_older_header's walk ends
// where find_header's does) whose length and hidden bit, read at each
// search, match the name's length and whose bytes are the name's. It
// holds the headers reachable from LATEST when it was last brought up to
// date; a LATEST above that adds the newer ones, any other change
// rebuilds it. The embedded lines are the system's own, so nothing
// writes into older headers while it is in use; at the first start line
// (the one that loads the /f: files) INTERPRET gets the linear search back
// for good, so no program ever runs with the index. The switch is a store
// into INTERPRET's code field, which the machine itself laid down, made
// before any program runs, rather than a vector its code would jump
// through: that would cost the default mode's INTERPRET an indirect call
// for every name it reads.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "header_follower.h"

extern "C" {
void code_INTERPRET();
void code_PRELUDE_INTERPRET();
// The slot of the composed input lines at which the index ends, or null.
extern const char* const* prelude_search_end;
}

const char* const* prelude_search_end = nullptr;

namespace {

constexpr std::size_t kBuckets = 1024;
constexpr Cell kNameBits = kHeaderLengthMask;

std::size_t bucket_of(const unsigned char* name, Cell length) {
    std::uint32_t hash = 2166136261u;
    for (Cell i = 0; i < length; ++i) hash = (hash ^ name[i]) * 16777619u;
    return hash % kBuckets;
}

const unsigned char* name_bytes(Cell header) { return reinterpret_cast<const unsigned char*>(header + kHeaderNameOffset); }
// The headers in the order they were indexed, each linked to the one
// indexed before it in its bucket: no allocation per bucket or header,
// which would cost start-up more than the searches.
class PreludeIndex {
public:
    Cell find(const unsigned char* name, Cell length) {
        bring_up_to_date();
        for (int i = heads_[bucket_of(name, length)]; i >= 0; i = entries_[i].older_in_bucket) {
            const Cell header = entries_[i].header;
            if ((header_flags(header) & (kHeaderHidden | kNameBits)) == length &&
                std::memcmp(name_bytes(header), name, length) == 0)
                return header;
        }
        return 0;
    }

private:
    struct Entry {
        Cell header;
        int older_in_bucket;  // -1 for none
    };

    friend class ::HeaderFollower;

    // The payload's side of the catch-up (header_follower.h).
    bool holds_unchanged(Cell header) const { return header == newest_; }

    void add(Cell header) {
        const Cell length = header_flags(header) & kNameBits;
        int& head = heads_[bucket_of(name_bytes(header), length)];
        entries_.push_back({header, head});
        head = static_cast<int>(entries_.size()) - 1;
        newest_ = header;
    }

    void clear() {
        entries_.clear();
        heads_.fill(-1);
        newest_ = 0;
    }

    void bring_up_to_date() {
        if (var_LATEST == newest_ && newest_ != 0) return;
        if (entries_.capacity() == 0) entries_.reserve(kReserved), follower_.reserve(kReserved);
        follower_.catch_up(*this);
    }

    static constexpr std::size_t kReserved = 2048;  // more than the embedded lines define
    std::vector<Entry> entries_;
    std::array<int, kBuckets> heads_{};
    Cell newest_ = 0;
    HeaderFollower follower_;
};

PreludeIndex prelude_index;

}  // namespace

// find_header's answer for a name of up to 31 bytes, from the index.
extern "C" Cell prelude_find_header(const unsigned char* name, Cell length) { return prelude_index.find(name, length); }

// At start-up, once the dictionary is built: unless a mode gave INTERPRET
// a search of its own, the embedded lines up to first_start_line are read
// with the index (end_prelude_search, interpret.S, ends it there).
extern "C" void choose_prelude_search(const char* const* first_start_line) {
    Cell& codeword = *reinterpret_cast<Cell*>(record_INTERPRET.cfa);
    if (codeword != reinterpret_cast<Cell>(code_INTERPRET)) return;
    codeword = reinterpret_cast<Cell>(code_PRELUDE_INTERPRET);
    prelude_search_end = first_start_line;
}
