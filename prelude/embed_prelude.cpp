// Build tool: turns Forth source files, in the order given, into the C++
// source of a constant line list named ARRAY (one NUL-terminated entry per
// source line, ended by a null entry): the prelude, its start lines, and
// each mode's own source.
//
//   embed_prelude [--no-comment-lines] [--generated DIR] OUTPUT.cpp ARRAY FILE.fs...
//
// With --generated a line that holds only "\ @NAME" stands for the lines
// of DIR/NAME, a file the build wrote (the prelude INLINE's list of the
// words it refuses and others from the word table: word_lists.cpp).
//
// With --no-comment-lines the list leaves out the blank lines and those
// that hold only a \ comment, for sources the built-in interpreter reads
// (its word parser skips both, so the dictionary they build is the same)
// and that no report numbers by line: the start-up reads less.
//
// A line must fit the 4,096-byte input buffer with its zero byte and
// newline, and hold only printable ASCII and tabs; anything else stops the
// build with the file and line named.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLongestLine = 4093;

struct SourceLine {
    std::string file;
    int number;
    std::string text;
};

bool allowed(unsigned char c) { return c == '\t' || (c >= 32 && c <= 126); }

bool read_lines(const std::string& path, std::vector<SourceLine>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    std::string text;
    int number = 0;
    bool ok = true;
    while (std::getline(in, text)) {
        ++number;
        if (text.size() > kLongestLine) {
            std::cerr << path << ":" << number << ": line of " << text.size()
                      << " characters; the limit is " << kLongestLine << "\n";
            ok = false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (!allowed(c)) {
                std::cerr << path << ":" << number << ":" << i + 1 << ": byte " << int{c}
                          << " is not printable ASCII or a tab\n";
                ok = false;
                break;
            }
        }
        lines.push_back({path, number, text});
    }
    return ok;
}

std::string as_c_string(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        if (c == '?') {  // keep ??x sequences from ever reading as trigraphs
            out += "\\?";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// A blank line, or one whose first word is \ : nothing for the built-in
// interpreter.
bool comment_only(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return true;
    return text[first] == '\\' && (first + 1 == text.size() || text[first + 1] == ' ' || text[first + 1] == '\t');
}

// The name after "\ @" if the line is a stand-in for generated lines.
std::string generated_name(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos || text.compare(first, 3, "\\ @") != 0 || last < first + 3) return "";
    return text.substr(first + 3, last - first - 2);
}

// The lines with each stand-in replaced by the generated file it names.
bool insert_generated(const std::string& directory, std::vector<SourceLine>& lines) {
    std::vector<SourceLine> all;
    bool ok = true;
    for (auto& line : lines) {
        const std::string name = generated_name(line.text);
        if (name.empty()) all.push_back(std::move(line));
        else ok = read_lines(directory + "/" + name, all) && ok;
    }
    lines = std::move(all);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const bool no_comment_lines = argc > 1 && std::string(argv[1]) == "--no-comment-lines";
    if (no_comment_lines) --argc, ++argv;
    std::string generated;
    if (argc > 2 && std::string(argv[1]) == "--generated") generated = argv[2], argc -= 2, argv += 2;
    if (argc < 3) {
        std::cerr << "usage: embed_prelude [--no-comment-lines] [--generated DIR] OUTPUT.cpp ARRAY FILE.fs...\n";
        return 2;
    }
    const std::string array = argv[2];
    std::vector<SourceLine> lines;
    bool ok = true;
    for (int i = 3; i < argc; ++i) ok = read_lines(argv[i], lines) && ok;
    if (ok && !generated.empty()) ok = insert_generated(generated, lines);
    if (!ok) return 1;
    if (no_comment_lines) std::erase_if(lines, [](const SourceLine& line) { return comment_only(line.text); });

    std::ostringstream out;
    out << "// Generated from Forth source files; edit those instead.\n"
        << "extern \"C\" {\nextern const char* const " << array << "[];\n"
        << "const char* const " << array << "[] = {\n";
    for (const auto& line : lines) out << "    " << as_c_string(line.text) << ",\n";
    out << "    nullptr,\n};\n}\n";

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}
