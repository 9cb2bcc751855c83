/*
 * Stateless string helpers that test, trim and split text, decode hex digits, and format bytes and
 * lines for display; results are returned as new values.
 */
#include "text.h"

#include <sstream>

bool starts_with(const std::string& text, const std::string& prefix) {
    // compare clamps the length to what text has, so a text shorter than prefix is simply unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool is_blank(const std::string& text) { return text.find_first_not_of(" \t\r") == std::string::npos; }

std::string trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    // Without this return, substr would get npos as its start and throw.
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Shows bytes so that every byte is visible: common controls by name,
// everything else outside printable ASCII as \xHH.
std::string escape_for_display(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string shown;
    // Unsigned, so bytes from 0x80 up stay positive and c >> 4 remains a valid index into hex.
    for (unsigned char c : bytes) {
        switch (c) {
            case '\n':
                shown += "\\n";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\r':
                shown += "\\r";
                break;
            // Doubled, so a literal backslash followed by n cannot be mistaken for an escaped
            // newline.
            case '\\':
                shown += "\\\\";
                break;
            default:
                if (c >= 0x20 && c < 0x7f) {
                    shown += static_cast<char>(c);
                } else {
                    shown += "\\x";
                    shown += hex[c >> 4];
                    shown += hex[c & 15];
                }
        }
    }
    return shown;
}

std::string indent_lines(const std::string& text, const std::string& indent) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // An unterminated last line ends where the text does. A final newline opens no extra line:
        // "a\nb" and "a\nb\n" both give two.
        if (end == std::string::npos) end = text.size();
        out += indent + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}
