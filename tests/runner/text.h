// Text helpers for case files and difference reports.
#pragma once

#include <string>
#include <vector>

bool starts_with(const std::string& text, const std::string& prefix);
bool is_blank(const std::string& text);
std::string trim(const std::string& text);
std::vector<std::string> split_words(const std::string& text);
// The value of a hex digit, or -1.
int hex_digit_value(char c);
// Shows bytes so that every byte is visible: common controls by name,
// everything else outside printable ASCII as \xHH.
std::string escape_for_display(const std::string& bytes);
// Each line of text with indent before it and a newline after it.
std::string indent_lines(const std::string& text, const std::string& indent);
