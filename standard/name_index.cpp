// The standard mode's dictionary search: names found whatever their
// letter case, through a hash index of the headers instead of a walk of
// the whole list for every name, and only in the word lists of the search
// order.
//
// The index holds the headers reachable from LATEST when it was last
// brought up to date, oldest first, each with the word list it belongs
// to. New definitions only ever add headers above LATEST, so before each
// search the headers newer than the last indexed one are added, to the
// word list that is current then; anything else (FORGET, a MARKER, a
// program storing into LATEST) rebuilds the index, keeping the word list
// of every header that stays. SET-CURRENT brings the index up to date
// before it changes the current word list ((SYNC-INDEX), through
// standard_wordlist_of), so a definition belongs to the list that was
// current when it was made. The hidden bit is read at each search, so :
// and ; need not tell the index anything.
//
// The word lists' headers stay out of the dictionary: the default mode's
// header layout is shared and has no room for them.
//
// The default mode's own words (the built-in ones and the prelude's) are in
// FORTH-WORDLIST too, but those whose names are not the standard's give
// way: a word of the same name in any word list of the order is found
// first, as if they were searched after the whole order. A program's
// OP in a word list behind FORTH-WORDLIST is its own, not Tarnwick's.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "header_follower.h"
#include "image_stream.h"
#include "name_lookup.h"

// The search order, read by every search (the standard library's
// (SEARCH-ORDER) names its cells): the current word list, the number of
// word lists in the order, then the word lists, the first searched first.
// A word list id is the address of a cell holding the header of its name
// (0 for a nameless one); FORTH-WORDLIST's is std_forth_wordlist.
constexpr Cell kMaxOrder = 16;  // (MAX-ORDER) in standard/lib/07-search-order.fs
constexpr Cell kOrderCurrent = 0;
constexpr Cell kOrderDepth = 1;
constexpr Cell kOrderFirst = 2;

extern "C" {
Cell std_forth_wordlist[1] = {0};
Cell std_search_order[kOrderFirst + kMaxOrder] = {reinterpret_cast<Cell>(std_forth_wordlist), 1,
                                                  reinterpret_cast<Cell>(std_forth_wordlist)};
}

namespace {

constexpr std::size_t kBuckets = 4096;

// Each character with its letter upper case: a table, since the hash of
// every name searched for goes through it a character at a time.
constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return table;
}();

unsigned char folded(unsigned char c) { return kFolded[c]; }

// The same for names that differ only in their letters' case.
std::uint32_t hash_of(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ folded(static_cast<unsigned char>(c))) * 16777619u;
    return hash;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(static_cast<unsigned char>(a[i])) != folded(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Bucket links count entries from 1, so the empty index is all zeros and
// costs the other modes' start-up nothing.
constexpr std::uint32_t kNoEntry = 0;

struct Entry {
    Cell header;
    Cell wordlist;
    std::uint32_t hash;            // of the name, so a search reads only the headers it may want
    std::uint32_t older_in_bucket;  // the next entry of its bucket (from 1), or kNoEntry
    bool gives_way;                // a default-mode word of a name the standard has not
};

struct FoldedHash {
    std::size_t operator()(std::string_view name) const { return hash_of(name); }
};
struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const { return same_name(a, b); }
};

// Built on first use, so that only the standard mode pays for it: a
// set made at program start cost every mode's start-up its allocations.
bool is_standard_name(std::string_view name) {
    static const std::unordered_set<std::string_view, FoldedHash, FoldedEqual> standard_names = {
#define STANDARD_NAME(name) name,
#include "standard_names.def"
#undef STANDARD_NAME
    };
    return standard_names.count(name) != 0;
}

Cell newest_default_word = 0;  // the last header of the default mode's dictionary, 0 until known

bool lower_header(const Entry& entry, Cell header) { return entry.header < header; }

// The entries sit in one array, oldest first, each bucket a list through
// them from its newest entry: nothing is allocated per name.
struct NameIndex {
    std::vector<Entry> chain;  // oldest first, so in the order of the headers' addresses
    std::array<std::uint32_t, kBuckets> newest_in_bucket{};
    std::vector<Entry> before_clear;  // a rebuild's old entries, for the word lists of those that stay
    HeaderFollower follower;

    // The payload's side of the catch-up (header_follower.h).
    bool holds_unchanged(Cell header) const { return !chain.empty() && header == chain.back().header; }

    void add(Cell header) {
        const std::string_view name = header_name(header);
        Entry entry{header, wordlist_known(header), hash_of(name), kNoEntry, false};
        entry.gives_way = header <= newest_default_word && !is_standard_name(name);
        std::uint32_t& newest = newest_in_bucket[entry.hash % kBuckets];
        entry.older_in_bucket = newest;
        chain.push_back(entry);
        newest = static_cast<std::uint32_t>(chain.size());
    }

    void clear() {
        before_clear.swap(chain);
        chain.clear();
        chain.reserve(before_clear.capacity());
        newest_in_bucket.fill(kNoEntry);
    }

    // The word list a rebuild's old entries gave header, or the current
    // one for a header they did not hold (any header a catch-up finds new).
    Cell wordlist_known(Cell header) const {
        const auto it = std::lower_bound(before_clear.begin(), before_clear.end(), header, lower_header);
        return it != before_clear.end() && it->header == header ? it->wordlist : std_search_order[kOrderCurrent];
    }

    // Inline, since every search asks and the answer is nearly always yes.
    bool up_to_date() const { return !chain.empty() && var_LATEST == chain.back().header; }

    void bring_up_to_date() {
        if (!up_to_date()) catch_up();
    }

    [[gnu::noinline]] void catch_up() {
        follower.catch_up(*this);
        before_clear.clear();
    }

    // The entry of header once the index is up to date, or nullptr for a
    // header not in the dictionary.
    const Entry* entry_of(Cell header) {
        bring_up_to_date();
        const auto it = std::lower_bound(chain.begin(), chain.end(), header, lower_header);
        return it != chain.end() && it->header == header ? &*it : nullptr;
    }
};

NameIndex index;

// Where wordlist is in the order (0 the first searched), or kMaxOrder.
Cell order_position(const Cell* order, Cell depth, Cell wordlist) {
    for (Cell i = 0; i < depth; ++i)
        if (order[i] == wordlist) return i;
    return kMaxOrder;
}

// The newest visible header named like wanted in the word list of order
// that comes first, or 0.
template <typename Match>
Cell find_in_order(const char* name, Cell length, const Cell* order, Cell depth, Match match) {
    if (length == 0 || length > kHeaderLengthMask) return 0;
    const std::string_view wanted(name, length);
    index.bring_up_to_date();
    const std::uint32_t hash = hash_of(wanted);
    // a word that gives way ranks after every list of the order
    constexpr Cell kNowhere = 2 * kMaxOrder;
    Cell found = 0;
    Cell found_position = kNowhere;
    for (std::uint32_t i = index.newest_in_bucket[hash % kBuckets]; i != kNoEntry; i = index.chain[i - 1].older_in_bucket) {
        const Entry* it = &index.chain[i - 1];
        if (it->hash != hash) continue;
        if ((header_flags(it->header) & kHeaderHidden) != 0 || !match(header_name(it->header), wanted)) continue;
        Cell position = order_position(order, depth, it->wordlist);
        if (position == kMaxOrder) continue;
        if (it->gives_way) position += kMaxOrder;
        if (position == 0) return it->header;
        if (position < found_position) {
            found = it->header;
            found_position = position;
        }
    }
    return found;
}

Cell order_depth() { return std::min(std_search_order[kOrderDepth], kMaxOrder); }

}  // namespace

// The newest visible header named like name (letter case ignored) in the
// search order, or 0.
extern "C" Cell standard_find_name(const char* name, Cell length) {
    return find_in_order(name, length, std_search_order + kOrderFirst, order_depth(), same_name);
}

// The same with the letters' case as given, as the built-in search has it:
// for the boot source, which the built-in interpreter reads.
extern "C" Cell standard_find_exact(const char* name, Cell length) {
    return find_in_order(name, length, std_search_order + kOrderFirst, order_depth(),
                         [](std::string_view a, std::string_view b) { return a == b; });
}

// The services of the search-order words, taken by SYSCALL (the first
// argument on top of the stack).
extern "C" {

// (HOST-FIND-IN) SEARCH-WORDLIST's search: one word list only.
Cell standard_find_in(Cell wordlist, Cell length, const char* name) {
    return find_in_order(name, length, &wordlist, 1, same_name);
}

// (HOST-NEXT-IN) the next older visible header of wordlist below header
// (0: from the newest), or 0 at the end: TRAVERSE-WORDLIST's and WORDS'
// walk.
Cell standard_next_in(Cell wordlist, Cell header) {
    index.bring_up_to_date();
    const auto& chain = index.chain;
    auto it = header == 0 ? chain.end() : std::lower_bound(chain.begin(), chain.end(), header, lower_header);
    while (it != chain.begin()) {
        --it;
        if (it->wordlist == wordlist && (header_flags(it->header) & kHeaderHidden) == 0) return it->header;
    }
    return 0;
}

// (HOST-DEFAULT-WORDS) the newest header of the default mode's
// dictionary: the words up to it whose names are not the standard's give
// way in the search order from now on.
Cell standard_default_words(Cell newest) {
    newest_default_word = newest;
    index.bring_up_to_date();
    for (Entry& entry : index.chain)
        entry.gives_way = entry.header <= newest && !is_standard_name(header_name(entry.header));
    return 0;
}

// (HOST-WORDLIST-OF) the word list of header, or 0 for a header not in
// the dictionary (also brings the index up to date, as SET-CURRENT and
// MARKER need before they change the current word list or LATEST).
Cell standard_wordlist_of(Cell header) {
    const Entry* entry = index.entry_of(header);
    return entry != nullptr ? entry->wordlist : 0;
}

// (HOST-GIVES-WAY?) true if header is one of the default mode's words
// that give way in the search order: the redefinition warning leaves such
// a name alone, since the program's own word takes its place everywhere.
Cell standard_gives_way(Cell header) {
    const Entry* entry = index.entry_of(header);
    return entry != nullptr && entry->gives_way ? ~Cell{0} : 0;
}

}  // extern "C"

bool standard_name_findable(std::string_view name) { return standard_find_name(name.data(), name.size()) != 0; }

// The index as the library's reading left it, for the start-up image
// (image.cpp): the order, the default mode's newest word, the buckets and
// the entries as they lie, so that a start from the image searches as one
// that read the library.
void save_name_index(ImageWriter& out) {
    index.bring_up_to_date();
    out.bytes(std_forth_wordlist, sizeof std_forth_wordlist);
    out.bytes(std_search_order, sizeof std_search_order);
    out.cell(newest_default_word);
    out.bytes(index.newest_in_bucket.data(), sizeof index.newest_in_bucket);
    // copied a field at a time into zeroed entries: the image holds no
    // padding byte of the run's own
    std::vector<Entry> entries(index.chain.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = index.chain[i];
        entries[i].header = entry.header;
        entries[i].wordlist = entry.wordlist;
        entries[i].hash = entry.hash;
        entries[i].older_in_bucket = entry.older_in_bucket;
        entries[i].gives_way = entry.gives_way;
    }
    out.cell(static_cast<Cell>(entries.size()));
    out.bytes(entries.data(), entries.size() * sizeof(Entry));
}

void load_name_index(ImageReader& in) {
    in.bytes(std_forth_wordlist, sizeof std_forth_wordlist);
    in.bytes(std_search_order, sizeof std_search_order);
    newest_default_word = in.cell();
    in.bytes(index.newest_in_bucket.data(), sizeof index.newest_in_bucket);
    const Cell entries = in.cell();
    const auto* first = static_cast<const Entry*>(in.take(entries * sizeof(Entry)));
    if (first != nullptr) index.chain.assign(first, first + entries);
}
