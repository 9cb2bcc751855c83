#include "case_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text.h"

namespace {

namespace fs = std::filesystem;

struct SourceLine {
    std::string text;  // without the newline
    bool has_newline;  // false only for a last line at end of file
    int number;
};

// Splits on "\n" only, so CR characters stay part of the line.
std::vector<SourceLine> split_lines(const std::string& data) {
    std::vector<SourceLine> lines;
    size_t start = 0;
    int number = 1;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back({data.substr(start), false, number});
            break;
        }
        lines.push_back({data.substr(start, end - start), true, number});
        start = end + 1;
        ++number;
    }
    return lines;
}

struct SectionHeader {
    std::string kind;
    std::string argument;  // PATH or NAME for file, fixture, expect-file and env
    bool noeol = false;
    bool esc = false;
    bool whole = false;
    int line = 0;
};

// A case while its sections are read; the file's defaults are one too,
// and every case starts as a copy of them.
struct CaseDraft {
    TestCase test_case;
    std::optional<std::string> stdout_body;
    std::string stdout_head;
    std::string stdout_tail;
    bool stdout_whole = false;
};

// The entries of a list with that key replaced by the new one.
template <typename Entry, typename Key>
void replace_entry(std::vector<Entry>& entries, Key key, Entry entry) {
    std::erase_if(entries, [&](const Entry& old) { return key(old) == key(entry); });
    entries.push_back(std::move(entry));
}

std::string path_of(const FileContent& file) { return file.path; }
std::string name_of(const EnvSetting& setting) { return setting.name; }

bool is_case_start(const SourceLine& line) { return starts_with(line.text, "=== "); }
bool is_section_start(const SourceLine& line) { return starts_with(line.text, "--- "); }

class CaseFileParser {
public:
    CaseFileParser(std::string file_name, const std::string& data)
        : file_name_(std::move(file_name)), lines_(split_lines(data)) {}

    std::vector<TestCase> parse() {
        std::vector<TestCase> cases;
        size_t i = 0;
        // Leading comments, then the sections that set the file's defaults.
        while (i < lines_.size() && !is_case_start(lines_[i]) && !is_section_start(lines_[i])) ++i;
        CaseDraft defaults;
        defaults.test_case.source_file = file_name_;
        take_shared_defaults(i, defaults);
        parse_sections(i, defaults);
        while (i < lines_.size()) cases.push_back(parse_case(i, defaults));
        return cases;
    }

    // The sections of a shared defaults file, applied to the draft of the
    // file that names it; such a file holds no cases.
    void parse_shared_defaults(CaseDraft& draft) {
        size_t i = 0;
        while (i < lines_.size() && !is_case_start(lines_[i]) && !is_section_start(lines_[i])) ++i;
        parse_sections(i, draft);
        if (i < lines_.size()) fail(lines_[i].number, "a shared defaults file holds no cases");
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw CaseFileError{file_name_, line, message};
    }

    // "--- defaults NAME" first among a file's defaults: the sections of
    // NAME, a shared file in CASE_FIXTURES, are the defaults before the
    // file's own, which replace them kind by kind as a case's sections do.
    // Many files start their cases the same way; this says it once.
    void take_shared_defaults(size_t& i, CaseDraft& draft) {
        if (i == lines_.size() || !starts_with(lines_[i].text, "--- defaults ")) return;
        const SectionHeader header = parse_header(lines_[i++]);
        check_relative_path(header);
        for (; i < lines_.size() && !is_case_start(lines_[i]) && !is_section_start(lines_[i]); ++i)
            if (!is_blank(lines_[i].text)) fail(lines_[i].number, "a defaults section has no content");
        CaseFileParser(header.argument, fixture_bytes(header)).parse_shared_defaults(draft);
    }

    // Parses the case starting at lines_[i] ("=== name") and leaves i at the
    // next case start or the end.
    TestCase parse_case(size_t& i, const CaseDraft& defaults) {
        CaseDraft draft = defaults;
        TestCase& test_case = draft.test_case;
        test_case.line = lines_[i].number;
        test_case.name = trim(lines_[i].text.substr(4));
        if (test_case.name.empty()) fail(test_case.line, "case without a name");
        ++i;

        // Comments and blank lines may come before the first section.
        while (i < lines_.size() && !is_case_start(lines_[i]) && !is_section_start(lines_[i])) {
            const std::string& text = lines_[i].text;
            if (!starts_with(text, "#") && !is_blank(text))
                fail(lines_[i].number, "text outside a section (sections start with \"--- \")");
            ++i;
        }
        parse_sections(i, draft);
        if (draft.stdout_body)
            test_case.expected_stdout = draft.stdout_whole
                                            ? *draft.stdout_body
                                            : draft.stdout_head + *draft.stdout_body + draft.stdout_tail;
        return test_case;
    }

    // The sections from lines_[i] on, up to the next case start or the end.
    void parse_sections(size_t& i, CaseDraft& draft) {
        SeenSections seen;
        while (i < lines_.size() && is_section_start(lines_[i])) {
            SectionHeader header = parse_header(lines_[i]);
            ++i;
            std::vector<const SourceLine*> content;
            while (i < lines_.size() && !is_case_start(lines_[i]) && !is_section_start(lines_[i]))
                content.push_back(&lines_[i++]);
            // Empty lines before the next case (or the end of the file)
            // separate cases; they are not content. Write a trailing empty
            // line of output with esc.
            if (i == lines_.size() || is_case_start(lines_[i]))
                while (!content.empty() && content.back()->text.empty()) content.pop_back();
            apply_section(draft, header, content, seen);
        }
    }

    SectionHeader parse_header(const SourceLine& line) const {
        std::vector<std::string> words = split_words(line.text.substr(4));
        SectionHeader header;
        header.line = line.number;
        if (words.empty()) fail(line.number, "section header without a kind");
        header.kind = words[0];
        size_t first_option = 1;
        if (kind_takes_argument(header.kind)) {
            if (words.size() < 2) fail(line.number, "section \"" + header.kind + "\" needs a name");
            header.argument = words[1];
            first_option = 2;
        } else if (!is_known_kind(header.kind)) {
            fail(line.number, "unknown section kind \"" + header.kind + "\"");
        }
        for (size_t w = first_option; w < words.size(); ++w) {
            if (words[w] == "noeol")
                header.noeol = true;
            else if (words[w] == "esc")
                header.esc = true;
            else if (words[w] == "whole" && header.kind == "stdout")
                header.whole = true;
            else
                fail(line.number, "unknown section option \"" + words[w] + "\"");
        }
        return header;
    }

    static bool kind_takes_argument(const std::string& kind) {
        return kind == "file" || kind == "expect-file" || kind == "env" || kind == "fixture" || kind == "defaults";
    }

    static bool is_known_kind(const std::string& kind) {
        return kind == "args" || kind == "stdin" || kind == "stdout" || kind == "stdout-head" ||
               kind == "stdout-tail" || kind == "stderr" || kind == "status" || kind_takes_argument(kind);
    }

    // Sections that may appear once per case, plus the names already used by
    // the repeatable ones; a repeat is almost certainly a copy-paste slip.
    struct SeenSections {
        std::vector<std::string> keys;
        bool insert(const std::string& key) {
            for (const std::string& k : keys)
                if (k == key) return false;
            keys.push_back(key);
            return true;
        }
    };

    // A section of a case replaces the default of the same kind (and the
    // same PATH or NAME).
    void apply_section(CaseDraft& draft, const SectionHeader& header,
                       const std::vector<const SourceLine*>& content, SeenSections& seen) const {
        std::string key = header.kind + (kind_takes_argument(header.kind) ? " " + header.argument : "");
        if (!seen.insert(key)) fail(header.line, "duplicate section \"" + key + "\"");

        TestCase& test_case = draft.test_case;
        if (header.kind == "defaults") {
            fail(header.line, "a defaults section comes first in a case file's defaults, and only there");
        } else if (header.kind == "args") {
            test_case.args = argument_lines(header, content);
        } else if (header.kind == "stdin") {
            test_case.stdin_data = section_bytes(header, content);
        } else if (header.kind == "stdout") {
            draft.stdout_body = expected_bytes(header, content);
            draft.stdout_whole = header.whole;
        } else if (header.kind == "stdout-head") {
            draft.stdout_head = expected_bytes(header, content);
        } else if (header.kind == "stdout-tail") {
            draft.stdout_tail = expected_bytes(header, content);
        } else if (header.kind == "stderr") {
            test_case.expected_stderr = expected_bytes(header, content);
        } else if (header.kind == "status") {
            test_case.expected_status = status_value(header, content);
        } else if (header.kind == "file") {
            check_relative_path(header);
            replace_entry(test_case.input_files, path_of, {header.argument, section_bytes(header, content)});
        } else if (header.kind == "expect-file") {
            check_relative_path(header);
            replace_entry(test_case.expected_files, path_of, {header.argument, expected_bytes(header, content)});
        } else if (header.kind == "env") {
            replace_entry(test_case.env, name_of, env_setting(header, content));
        } else if (header.kind == "fixture") {
            check_relative_path(header);
            replace_entry(test_case.input_files, path_of, {header.argument, fixture_bytes(header)});
        }
    }

    // A shared file from the directory named by CASE_FIXTURES: a fixture,
    // copied into the case directory under the same relative path, or a
    // defaults file.
    std::string fixture_bytes(const SectionHeader& header) const {
        const char* directory = std::getenv("CASE_FIXTURES");
        if (directory == nullptr || *directory == '\0')
            fail(header.line, header.kind + " section, but CASE_FIXTURES is not set");
        std::ifstream in(fs::path(directory) / header.argument, std::ios::binary);
        if (!in) fail(header.line, "cannot read " + header.kind + " " + header.argument);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Expected output with each {{NAME}} replaced by the fact of that name:
    // the bytes of CASE_FIXTURES/facts/NAME less one final newline. A fact
    // of the whole system (its version, the banner's free cells, the help
    // text, the start-up WORDS listing) is written there once instead of in
    // every case. A fact may name other facts (the banner names the version).
    // A reference may also be a sum of terms, each a number fact or a number
    // times numbers ({{FREE_CELLS-4}}, {{262144-FREE_CELLS*4}}), for a count
    // a case derives from a fact, and end in :HEX for the number in upper-case
    // hexadecimal, as the system prints it in HEX.
    std::string expected_bytes(const SectionHeader& header,
                               const std::vector<const SourceLine*>& content) const {
        constexpr int kMostFacts = 1000;  // a fact that names itself ends here
        std::string bytes = section_bytes(header, content);
        int facts = 0;
        for (size_t open = bytes.find("{{"); open != std::string::npos; open = bytes.find("{{", open)) {
            const size_t close = bytes.find("}}", open + 2);
            if (close == std::string::npos) fail(header.line, "{{ without }} in expected output");
            if (++facts > kMostFacts) fail(header.line, "facts that name each other without end");
            bytes.replace(open, close + 2 - open, fact_value(header, bytes.substr(open + 2, close - open - 2)));
        }
        return bytes;
    }

    std::string fact_value(const SectionHeader& header, const std::string& reference) const {
        std::string expression = reference;
        const std::string hex_suffix = ":HEX";
        const bool hex = expression.size() > hex_suffix.size() &&
                         expression.compare(expression.size() - hex_suffix.size(), hex_suffix.size(), hex_suffix) == 0;
        if (hex) expression.resize(expression.size() - hex_suffix.size());
        if (!hex && is_name(expression)) return fact_bytes(header, expression);
        long total = 0;
        bool names_a_fact = false;
        size_t at = 0;
        char sign = '+';
        while (at <= expression.size()) {
            const size_t term_end = std::min(expression.find_first_of("+-", at), expression.size());
            long term = 1;
            size_t factor_at = at;
            while (factor_at <= term_end) {
                const size_t factor_end = std::min(expression.find('*', factor_at), term_end);
                term *= factor_number(header, reference, expression.substr(factor_at, factor_end - factor_at), names_a_fact);
                factor_at = factor_end + 1;
            }
            total += sign == '+' ? term : -term;
            if (term_end == expression.size()) break;
            sign = expression[term_end];
            at = term_end + 1;
        }
        if (!names_a_fact) fail(header.line, "{{" + escape_for_display(reference) + "}} names no fact");
        if (!hex) return std::to_string(total);
        std::ostringstream text;
        if (total < 0) text << '-';
        text << std::uppercase << std::hex << (total < 0 ? -total : total);
        return text.str();
    }

    static bool is_name(const std::string& text) {
        return !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == std::string::npos &&
               text.find_first_not_of("0123456789") != std::string::npos;
    }

    static bool is_number(const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }

    // One factor of a reference's term: a number, or a number fact's value.
    long factor_number(const SectionHeader& header, const std::string& reference, const std::string& factor,
                       bool& names_a_fact) const {
        if (is_number(factor)) return std::stol(factor);
        if (!is_name(factor))
            fail(header.line, "a fact's name is upper case: {{" + escape_for_display(reference) + "}}");
        const std::string value = fact_bytes(header, factor);
        if (!is_number(value)) fail(header.line, "{{" + escape_for_display(reference) + "}} needs a number fact");
        names_a_fact = true;
        return std::stol(value);
    }

    std::string fact_bytes(const SectionHeader& header, const std::string& name) const {
        SectionHeader fact = header;
        fact.kind = "fact";
        fact.argument = "facts/" + name;
        std::string value = fixture_bytes(fact);
        if (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    // The content bytes: each line with its newline, escapes decoded if
    // asked, and with noeol the final literal newline dropped.
    std::string section_bytes(const SectionHeader& header,
                              const std::vector<const SourceLine*>& content) const {
        std::string bytes;
        for (size_t n = 0; n < content.size(); ++n) {
            const SourceLine& line = *content[n];
            bytes += header.esc ? decode_escapes(line) : line.text;
            bool is_last = n + 1 == content.size();
            if (line.has_newline && !(is_last && header.noeol)) bytes += '\n';
        }
        return bytes;
    }

    std::vector<std::string> argument_lines(const SectionHeader& header,
                                            const std::vector<const SourceLine*>& content) const {
        std::vector<std::string> args;
        for (const SourceLine* line : content) {
            std::string arg = header.esc ? decode_escapes(*line) : line->text;
            if (arg.find('\0') != std::string::npos)
                fail(line->number, "a command-line argument cannot contain a NUL byte");
            args.push_back(arg);
        }
        return args;
    }

    int status_value(const SectionHeader& header, const std::vector<const SourceLine*>& content) const {
        std::string text = trim(section_bytes(header, content));
        bool digits_only =
            !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
        int value = digits_only ? std::atoi(text.c_str()) : -1;
        if (value < 0 || value > 255)
            fail(header.line,
                 "status must be one integer from 0 to 255, got \"" + escape_for_display(text) + "\"");
        return value;
    }

    EnvSetting env_setting(const SectionHeader& header, const std::vector<const SourceLine*>& content) const {
        if (header.argument.find('=') != std::string::npos)
            fail(header.line, "environment variable name cannot contain '='");
        SectionHeader without_final_newline = header;
        without_final_newline.noeol = true;
        std::string value = section_bytes(without_final_newline, content);
        if (value.find('\0') != std::string::npos)
            fail(header.line, "environment variable value cannot contain a NUL byte");
        return {header.argument, value};
    }

    // Case files must not write or read anything outside the case directory.
    void check_relative_path(const SectionHeader& header) const {
        fs::path path(header.argument);
        if (path.is_absolute()) fail(header.line, "path must be relative: " + header.argument);
        for (const fs::path& part : path)
            if (part == "..") fail(header.line, "path must not contain \"..\": " + header.argument);
    }

    std::string decode_escapes(const SourceLine& line) const {
        const std::string& text = line.text;
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            if (i + 1 >= text.size()) fail(line.number, "backslash at end of line in an esc section");
            char code = text[++i];
            switch (code) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '0':
                    out += '\0';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'x': {
                    int high = i + 1 < text.size() ? hex_digit_value(text[i + 1]) : -1;
                    int low = i + 2 < text.size() ? hex_digit_value(text[i + 2]) : -1;
                    if (high < 0 || low < 0) fail(line.number, "\\x needs two hex digits");
                    out += static_cast<char>(high * 16 + low);
                    i += 2;
                    break;
                }
                default:
                    fail(line.number, std::string("unknown escape \\") + code);
            }
        }
        return out;
    }

    std::string file_name_;
    std::vector<SourceLine> lines_;
};

}  // namespace

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return data.str();
}

std::vector<TestCase> parse_case_file(const std::string& file_name) {
    std::optional<std::string> data = read_file(file_name);
    if (!data) throw CaseFileError{file_name, 0, "cannot read case file"};
    return CaseFileParser(file_name, *data).parse();
}
