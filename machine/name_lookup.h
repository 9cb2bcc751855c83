// The standard mode's name lookup (standard/name_index.cpp), for the
// console's completion.
#pragma once

#include <string_view>

// Whether the name finds a word through the search order, as the
// standard interpreter would find it.
bool standard_name_findable(std::string_view name);
