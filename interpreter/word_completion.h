// Tab completion of the word being typed, from the dictionary.
#pragma once

#include <string_view>

// Makes Tab complete words from the visible dictionary names, with words
// that break only at blanks and no file names or quoting. Call it after
// rl_initialize, so that it binds Tab over any start-up file.
void enable_word_completion();

// From now on completion ignores letter case, as the standard mode's
// dictionary search does. Its switch calls this at start-up.
void complete_names_in_any_case();

// From now on completion offers only the names findable says a search
// finds: the standard mode's, through its search order.
void complete_only_findable_names(bool (*findable)(std::string_view name));
