// Completion reads the dictionary each time it is asked, so definitions
// made since the last line are offered too; hidden headers never are.
#include "word_completion.h"

#include <readline/readline.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using Cell = std::uint32_t;

// Header layout: link cell, flags/length byte, then the name.
constexpr Cell kLinkSize = 4;
constexpr unsigned char kHidden = 32;
constexpr unsigned char kLengthMask = 31;
constexpr Cell kLongestHeaderStart = kLinkSize + 1 + kLengthMask;

}  // namespace

extern "C" {
extern Cell var_LATEST;
extern Cell data_area_start;
extern Cell data_area_end;
}

namespace {

// Every header lies in the data area; the walk stops at anything else, so
// a link that Forth code broke cannot lead completion astray.
bool is_header_address(Cell address) {
    return address >= data_area_start && address <= data_area_end - kLongestHeaderStart;
}

// The visible names that start with prefix, newest first, each name once.
std::vector<std::string> visible_names_starting_with(std::string_view prefix) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (Cell header = var_LATEST; header != 0 && is_header_address(header);) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(header));
        const unsigned char flags = bytes[kLinkSize];
        if ((flags & kHidden) == 0) {
            std::string name(reinterpret_cast<const char*>(bytes + kLinkSize + 1), flags & kLengthMask);
            if (name.starts_with(prefix) && seen.insert(name).second) names.push_back(std::move(name));
        }
        Cell link;
        std::memcpy(&link, bytes, sizeof link);
        if (link >= header) break;  // links always lead to older, lower headers
        header = link;
    }
    return names;
}

// readline's generator protocol: state 0 starts a new search, then one
// malloc'd match per call until a null pointer.
char* next_matching_name(const char* text, int state) {
    static std::vector<std::string> matches;
    static std::size_t next;
    if (state == 0) {
        matches = visible_names_starting_with(text);
        next = 0;
    }
    if (next == matches.size()) return nullptr;
    return strdup(matches[next++].c_str());
}

// Tab completes as far as the candidates agree. Unless that finished the
// word (readline then appends a space), the next Tab lists the candidates,
// even when the first Tab could add a few letters.
int complete_or_list(int count, int key) {
    static bool list_on_next_tab = false;
    if (rl_last_func == complete_or_list && list_on_next_tab) return rl_possible_completions(count, key);
    const int point_before = rl_point;
    rl_complete(count, key);
    list_on_next_tab = !(rl_point > point_before && rl_line_buffer[rl_point - 1] == ' ');
    return 0;
}

}  // namespace

void enable_word_completion() {
    for (Keymap keymap : {emacs_standard_keymap, vi_insertion_keymap})
        rl_bind_key_in_map('\t', complete_or_list, keymap);
    rl_completion_entry_function = next_matching_name;
    rl_basic_word_break_characters = " \t\n";
    rl_completer_word_break_characters = " \t\n";
    rl_completer_quote_characters = nullptr;
    rl_basic_quote_characters = "";
    rl_filename_quote_characters = nullptr;
    rl_char_is_quoted_p = nullptr;
    rl_variable_bind("completion-ignore-case", "off");  // the dictionary is case-sensitive
}
