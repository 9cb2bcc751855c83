// Completion reads the dictionary each time it is asked, so definitions
// made since the last line are offered too; hidden headers never are.
#include "word_completion.h"

#include <readline/readline.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "header.h"

namespace {

bool any_case = false;
bool (*findable)(std::string_view name) = nullptr;  // every visible name when null

bool starts_with(std::string_view name, std::string_view prefix) {
    if (!any_case) return name.starts_with(prefix);
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The visible names that start with prefix, newest first, each name once.
std::vector<std::string> visible_names_starting_with(std::string_view prefix) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header)) {
        if (header_flags(header) & kHeaderHidden) continue;
        std::string name(header_name(header));
        if (!starts_with(name, prefix) || (findable != nullptr && !findable(name))) continue;
        if (seen.insert(name).second) names.push_back(std::move(name));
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
    rl_variable_bind("completion-ignore-case", any_case ? "on" : "off");  // as the dictionary search
}

void complete_names_in_any_case() { any_case = true; }

void complete_only_findable_names(bool (*findable_name)(std::string_view name)) { findable = findable_name; }
