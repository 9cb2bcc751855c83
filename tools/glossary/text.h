// Text helpers shared by the readers of the code and of the glossary.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glossary {

std::vector<std::string> read_lines(const std::filesystem::path& path);
// text with each run of blanks one space, none at the ends.
std::string squeeze(const std::string& text);
// The stack-effect groups at the start of text: "( a -- b )", then any
// further groups right after it, such as "( R: -- x )". Empty if text
// does not start with one. *rest, if given, gets the text after them.
std::string leading_effect(const std::string& text, std::string* rest = nullptr);

}  // namespace glossary
