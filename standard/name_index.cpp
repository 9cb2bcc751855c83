// The standard mode's dictionary search: names found whatever their
// letter case, through a hash index of the headers instead of a walk of
// the whole list for every name.
//
// The index holds the headers reachable from LATEST when it was last
// brought up to date, oldest first. New definitions only ever add
// headers above LATEST, so before each search the headers newer than the
// last indexed one are added; anything else (FORGET, a MARKER, a program
// storing into LATEST) rebuilds the index. The hidden bit is read at each
// search, so : and ; need not tell the index anything.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "header.h"

namespace {

constexpr std::size_t kBuckets = 1024;

unsigned char folded(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

std::size_t bucket_of(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ folded(static_cast<unsigned char>(c))) * 16777619u;
    return hash % kBuckets;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(static_cast<unsigned char>(a[i])) != folded(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

struct NameIndex {
    std::vector<Cell> chain;  // oldest first
    std::array<std::vector<Cell>, kBuckets> buckets;

    void add(Cell header) {
        chain.push_back(header);
        buckets[bucket_of(header_name(header))].push_back(header);
    }

    void rebuild() {
        chain.clear();
        for (auto& bucket : buckets) bucket.clear();
        std::vector<Cell> newest_first;
        for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header))
            newest_first.push_back(header);
        for (auto it = newest_first.rbegin(); it != newest_first.rend(); ++it) add(*it);
    }

    void bring_up_to_date() {
        if (!chain.empty() && var_LATEST == chain.back()) return;
        std::vector<Cell> newer;
        Cell header = var_LATEST;
        while (header != 0 && plausible_header(header) && (chain.empty() || header > chain.back())) {
            newer.push_back(header);
            header = next_older_header(header);
        }
        if (chain.empty() ? header != 0 : header != chain.back()) {
            rebuild();
            return;
        }
        for (auto it = newer.rbegin(); it != newer.rend(); ++it) add(*it);
    }
};

NameIndex index;

template <typename Match>
Cell find_in_index(const char* name, Cell length, Match match) {
    if (length == 0 || length > kHeaderLengthMask) return 0;
    const std::string_view wanted(name, length);
    index.bring_up_to_date();
    const std::vector<Cell>& bucket = index.buckets[bucket_of(wanted)];
    for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
        if ((header_flags(*it) & kHeaderHidden) == 0 && match(header_name(*it), wanted)) return *it;
    return 0;
}

}  // namespace

// The newest visible header named like name (letter case ignored), or 0.
extern "C" Cell standard_find_name(const char* name, Cell length) { return find_in_index(name, length, same_name); }

// The same with the letters' case as given, as the built-in search has it:
// for the boot source, which the built-in interpreter reads.
extern "C" Cell standard_find_exact(const char* name, Cell length) {
    return find_in_index(name, length, [](std::string_view a, std::string_view b) { return a == b; });
}
