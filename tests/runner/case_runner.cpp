// case_runner: table-driven end-to-end tests for a console program.
//
// Usage: case_runner BINARY CASEFILE [CASEFILE...]
//
// Every case in every case file is run against BINARY in a fresh temporary
// directory; each failing case is reported with a readable difference, then
// a summary line "N cases, M failed" is printed.  Exit status: 0 if all
// cases pass, 1 if any fails, 2 for bad usage or a malformed case file.
//
// Environment: CASE_FILTER=substring runs only cases whose name contains it;
// CASE_TIMEOUT=seconds overrides the per-run timeout (default 10);
// CASE_SKIP_FILE=path names cases not to run (see skipListFromFile).
//
// The case file format is described in tests/runner/README.md.

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultExpectedStatus = 10;
constexpr double kDefaultTimeoutSeconds = 10.0;
// A runaway program could otherwise exhaust the 32-bit address space.
constexpr size_t kOutputLimit = 32u * 1024u * 1024u;
// Bytes shown on each side of the first difference.
constexpr size_t kDiffContext = 40;

// ---------------------------------------------------------------- model

struct FileContent {
    std::string path;
    std::string content;
};

struct EnvSetting {
    std::string name;
    std::string value;
};

struct TestCase {
    std::string name;
    std::string sourceFile;
    int line = 0;
    std::vector<std::string> args;
    std::string stdinData;
    std::optional<std::string> expectedStdout;  // unset: not checked
    std::string expectedStderr;                 // absent section: must be empty
    int expectedStatus = kDefaultExpectedStatus;
    std::vector<FileContent> inputFiles;
    std::vector<FileContent> expectedFiles;
    std::vector<EnvSetting> env;
};

struct CaseFileError {
    std::string file;
    int line;
    std::string message;
};

// ---------------------------------------------------------------- text helpers

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r") == std::string::npos;
}

std::string trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Shows bytes so that every byte is visible: common controls by name,
// everything else outside printable ASCII as \xHH.
std::string escapeForDisplay(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : bytes) {
        switch (c) {
            case '\n': shown += "\\n"; break;
            case '\t': shown += "\\t"; break;
            case '\r': shown += "\\r"; break;
            case '\\': shown += "\\\\"; break;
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

std::string indentLines(const std::string& text, const std::string& indent) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out += indent + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}

// ---------------------------------------------------------------- parsing

struct SourceLine {
    std::string text;  // without the newline
    bool hasNewline;   // false only for a last line at end of file
    int number;
};

// Splits on "\n" only, so CR characters stay part of the line.
std::vector<SourceLine> splitLines(const std::string& data) {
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
    std::string argument;  // PATH or NAME for file, expect-file and env
    bool noeol = false;
    bool esc = false;
    int line = 0;
};

bool isCaseStart(const SourceLine& line) { return startsWith(line.text, "=== "); }
bool isSectionStart(const SourceLine& line) { return startsWith(line.text, "--- "); }

class CaseFileParser {
public:
    CaseFileParser(std::string fileName, const std::string& data)
        : fileName_(std::move(fileName)), lines_(splitLines(data)) {}

    std::vector<TestCase> parse() {
        std::vector<TestCase> cases;
        size_t i = 0;
        while (i < lines_.size() && !isCaseStart(lines_[i])) ++i;  // leading comments
        while (i < lines_.size()) cases.push_back(parseCase(i));
        return cases;
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw CaseFileError{fileName_, line, message};
    }

    // Parses the case starting at lines_[i] ("=== name") and leaves i at the
    // next case start or the end.
    TestCase parseCase(size_t& i) {
        TestCase testCase;
        testCase.sourceFile = fileName_;
        testCase.line = lines_[i].number;
        testCase.name = trim(lines_[i].text.substr(4));
        if (testCase.name.empty()) fail(testCase.line, "case without a name");
        ++i;

        // Comments and blank lines may come before the first section.
        while (i < lines_.size() && !isCaseStart(lines_[i]) && !isSectionStart(lines_[i])) {
            const std::string& text = lines_[i].text;
            if (!startsWith(text, "#") && !isBlank(text))
                fail(lines_[i].number, "text outside a section (sections start with \"--- \")");
            ++i;
        }

        SeenSections seen;
        while (i < lines_.size() && isSectionStart(lines_[i])) {
            SectionHeader header = parseHeader(lines_[i]);
            ++i;
            std::vector<const SourceLine*> content;
            while (i < lines_.size() && !isCaseStart(lines_[i]) && !isSectionStart(lines_[i]))
                content.push_back(&lines_[i++]);
            // Empty lines before the next case (or the end of the file)
            // separate cases; they are not content. Write a trailing empty
            // line of output with esc.
            if (i == lines_.size() || isCaseStart(lines_[i]))
                while (!content.empty() && content.back()->text.empty()) content.pop_back();
            applySection(testCase, header, content, seen);
        }
        return testCase;
    }

    SectionHeader parseHeader(const SourceLine& line) const {
        std::vector<std::string> words = splitWords(line.text.substr(4));
        SectionHeader header;
        header.line = line.number;
        if (words.empty()) fail(line.number, "section header without a kind");
        header.kind = words[0];
        size_t firstOption = 1;
        if (kindTakesArgument(header.kind)) {
            if (words.size() < 2) fail(line.number, "section \"" + header.kind + "\" needs a name");
            header.argument = words[1];
            firstOption = 2;
        } else if (!isKnownKind(header.kind)) {
            fail(line.number, "unknown section kind \"" + header.kind + "\"");
        }
        for (size_t w = firstOption; w < words.size(); ++w) {
            if (words[w] == "noeol") header.noeol = true;
            else if (words[w] == "esc") header.esc = true;
            else fail(line.number, "unknown section option \"" + words[w] + "\"");
        }
        return header;
    }

    static bool kindTakesArgument(const std::string& kind) {
        return kind == "file" || kind == "expect-file" || kind == "env" || kind == "fixture";
    }

    static bool isKnownKind(const std::string& kind) {
        return kind == "args" || kind == "stdin" || kind == "stdout" || kind == "stderr" ||
               kind == "status" || kindTakesArgument(kind);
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

    void applySection(TestCase& testCase, const SectionHeader& header,
                      const std::vector<const SourceLine*>& content, SeenSections& seen) const {
        std::string key = header.kind + (kindTakesArgument(header.kind) ? " " + header.argument : "");
        if (!seen.insert(key)) fail(header.line, "duplicate section \"" + key + "\"");

        if (header.kind == "args") {
            testCase.args = argumentLines(header, content);
        } else if (header.kind == "stdin") {
            testCase.stdinData = sectionBytes(header, content);
        } else if (header.kind == "stdout") {
            testCase.expectedStdout = sectionBytes(header, content);
        } else if (header.kind == "stderr") {
            testCase.expectedStderr = sectionBytes(header, content);
        } else if (header.kind == "status") {
            testCase.expectedStatus = statusValue(header, content);
        } else if (header.kind == "file") {
            checkRelativePath(header);
            testCase.inputFiles.push_back({header.argument, sectionBytes(header, content)});
        } else if (header.kind == "expect-file") {
            checkRelativePath(header);
            testCase.expectedFiles.push_back({header.argument, sectionBytes(header, content)});
        } else if (header.kind == "env") {
            testCase.env.push_back(envSetting(header, content));
        } else if (header.kind == "fixture") {
            checkRelativePath(header);
            testCase.inputFiles.push_back({header.argument, fixtureBytes(header)});
        }
    }

    // A shared file from the directory named by CASE_FIXTURES, copied into
    // the case directory under the same relative path.
    std::string fixtureBytes(const SectionHeader& header) const {
        const char* directory = std::getenv("CASE_FIXTURES");
        if (directory == nullptr || *directory == '\0')
            fail(header.line, "fixture section, but CASE_FIXTURES is not set");
        std::ifstream in(fs::path(directory) / header.argument, std::ios::binary);
        if (!in) fail(header.line, "cannot read fixture " + header.argument);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The content bytes: each line with its newline, escapes decoded if
    // asked, and with noeol the final literal newline dropped.
    std::string sectionBytes(const SectionHeader& header,
                             const std::vector<const SourceLine*>& content) const {
        std::string bytes;
        for (size_t n = 0; n < content.size(); ++n) {
            const SourceLine& line = *content[n];
            bytes += header.esc ? decodeEscapes(line) : line.text;
            bool isLast = n + 1 == content.size();
            if (line.hasNewline && !(isLast && header.noeol)) bytes += '\n';
        }
        return bytes;
    }

    std::vector<std::string> argumentLines(const SectionHeader& header,
                                           const std::vector<const SourceLine*>& content) const {
        std::vector<std::string> args;
        for (const SourceLine* line : content) {
            std::string arg = header.esc ? decodeEscapes(*line) : line->text;
            if (arg.find('\0') != std::string::npos)
                fail(line->number, "a command-line argument cannot contain a NUL byte");
            args.push_back(arg);
        }
        return args;
    }

    int statusValue(const SectionHeader& header,
                    const std::vector<const SourceLine*>& content) const {
        std::string text = trim(sectionBytes(header, content));
        bool digitsOnly = !text.empty() && text.size() <= 3 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
        int value = digitsOnly ? std::atoi(text.c_str()) : -1;
        if (value < 0 || value > 255)
            fail(header.line, "status must be one integer from 0 to 255, got \"" +
                                  escapeForDisplay(text) + "\"");
        return value;
    }

    EnvSetting envSetting(const SectionHeader& header,
                          const std::vector<const SourceLine*>& content) const {
        if (header.argument.find('=') != std::string::npos)
            fail(header.line, "environment variable name cannot contain '='");
        SectionHeader withoutFinalNewline = header;
        withoutFinalNewline.noeol = true;
        std::string value = sectionBytes(withoutFinalNewline, content);
        if (value.find('\0') != std::string::npos)
            fail(header.line, "environment variable value cannot contain a NUL byte");
        return {header.argument, value};
    }

    // Case files must not write or read anything outside the case directory.
    void checkRelativePath(const SectionHeader& header) const {
        fs::path path(header.argument);
        if (path.is_absolute()) fail(header.line, "path must be relative: " + header.argument);
        for (const fs::path& part : path)
            if (part == "..") fail(header.line, "path must not contain \"..\": " + header.argument);
    }

    std::string decodeEscapes(const SourceLine& line) const {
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
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '0': out += '\0'; break;
                case '\\': out += '\\'; break;
                case 'x': {
                    int high = i + 1 < text.size() ? hexDigitValue(text[i + 1]) : -1;
                    int low = i + 2 < text.size() ? hexDigitValue(text[i + 2]) : -1;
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

    std::string fileName_;
    std::vector<SourceLine> lines_;
};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return data.str();
}

std::vector<TestCase> parseCaseFile(const std::string& fileName) {
    std::optional<std::string> data = readFile(fileName);
    if (!data) throw CaseFileError{fileName, 0, "cannot read case file"};
    return CaseFileParser(fileName, *data).parse();
}

// ---------------------------------------------------------------- configuration

struct RunnerConfig {
    std::string binaryAsGiven;  // becomes argv[0]
    std::string binaryPath;     // absolute, since the child runs elsewhere
    double timeoutSeconds = kDefaultTimeoutSeconds;
    std::string tempBase;
    std::string filter;
    std::vector<std::string> switches;  // CASE_SWITCHES: put before every case's args
};

std::string currentDirectory() {
    std::error_code error;
    fs::path cwd = fs::current_path(error);
    return error ? std::string(".") : cwd.string();
}

// Like the shell: a name without a slash is searched in PATH.
std::optional<std::string> resolveBinary(const std::string& given) {
    if (given.find('/') != std::string::npos) {
        std::string path = given[0] == '/' ? given : currentDirectory() + "/" + given;
        if (access(path.c_str(), X_OK) == 0) return path;
        return std::nullopt;
    }
    const char* searchPath = std::getenv("PATH");
    std::istringstream dirs(searchPath ? searchPath : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) dir = ".";
        std::string path = dir + "/" + given;
        if (dir[0] != '/') path = currentDirectory() + "/" + path;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return std::nullopt;
}

std::optional<double> timeoutFromEnvironment() {
    const char* text = std::getenv("CASE_TIMEOUT");
    if (!text || !*text) return kDefaultTimeoutSeconds;
    char* end = nullptr;
    double seconds = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return seconds;
}

std::string tempBaseFromEnvironment() {
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

// ---------------------------------------------------------------- case directory

class CaseDirectory {
public:
    explicit CaseDirectory(const std::string& base) {
        std::string pattern = base + "/case_runner.XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) path_ = buffer.data();
        else error_ = std::strerror(errno);
    }
    ~CaseDirectory() {
        if (path_.empty()) return;
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    CaseDirectory(const CaseDirectory&) = delete;
    CaseDirectory& operator=(const CaseDirectory&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

// Returns an error message, or "" on success.
std::string createInputFiles(const std::string& dir, const std::vector<FileContent>& files) {
    for (const FileContent& file : files) {
        fs::path path = fs::path(dir) / file.path;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error) return "cannot create directory for " + file.path + ": " + error.message();
        std::ofstream out(path, std::ios::binary);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
        out.close();
        if (!out) return "cannot write input file " + file.path;
    }
    return "";
}

// ---------------------------------------------------------------- running the child

struct RunResult {
    std::string stdoutData;
    std::string stderrData;
    bool timedOut = false;
    bool outputOverflow = false;
    bool signaled = false;
    int signalNumber = 0;
    bool coreDumped = false;
    int exitStatus = 0;
    std::string runnerError;  // the runner itself could not run the case
};

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
    // Close-on-exec so the child keeps only the ends moved onto 0, 1 and 2.
    bool open() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        readEnd = fds[0];
        writeEnd = fds[1];
        return true;
    }
    void closeBoth() {
        closeFd(readEnd);
        closeFd(writeEnd);
    }
};

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The runner's environment, with the case's settings replacing or adding.
std::vector<std::string> childEnvironment(const std::vector<EnvSetting>& settings) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const EnvSetting& setting : settings)
            if (setting.name == name) overridden = true;
        if (!overridden) env.push_back(text);
    }
    for (const EnvSetting& setting : settings) env.push_back(setting.name + "=" + setting.value);
    return env;
}

// Between fork and exec only async-signal-safe calls are allowed.
void writeToStderr(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) {
        // Nothing more can be done in a child that failed to start.
    }
}

[[noreturn]] void failInChild(const char* what, const char* path) {
    writeToStderr("case_runner: ");
    writeToStderr(what);
    writeToStderr(path);
    writeToStderr("\n");
    _exit(127);
}

struct ChildLaunch {
    const char* binaryPath;
    const char* directory;
    char** argv;
    char** envp;
};

[[noreturn]] void becomeChild(const ChildLaunch& launch, const Pipe& in, const Pipe& out,
                              const Pipe& err) {
    setpgid(0, 0);  // own group, so a timeout can kill everything it started
    if (dup2(in.readEnd, STDIN_FILENO) < 0 || dup2(out.writeEnd, STDOUT_FILENO) < 0 ||
        dup2(err.writeEnd, STDERR_FILENO) < 0)
        _exit(127);
    if (chdir(launch.directory) != 0) failInChild("cannot enter case directory ", launch.directory);
    signal(SIGPIPE, SIG_DFL);  // the runner ignores it; the program under test must not
    execve(launch.binaryPath, launch.argv, launch.envp);
    failInChild("cannot execute ", launch.binaryPath);
}

// Our side of the child's three standard streams.
struct ChildStreams {
    int stdinFd = -1;
    int stdoutFd = -1;
    int stderrFd = -1;
    const std::string* input = nullptr;
    size_t written = 0;

    void closeAll() {
        closeFd(stdinFd);
        closeFd(stdoutFd);
        closeFd(stderrFd);
    }
};

// Writes what the pipe takes now; a child that stops reading (EPIPE) simply
// gets no more input, which is not in itself a failure.
void feedStdin(ChildStreams& streams) {
    const std::string& input = *streams.input;
    size_t chunk = std::min<size_t>(input.size() - streams.written, 65536);
    ssize_t n = write(streams.stdinFd, input.data() + streams.written, chunk);
    if (n > 0) streams.written += static_cast<size_t>(n);
    else if (n < 0 && errno != EAGAIN && errno != EINTR) closeFd(streams.stdinFd);
    if (streams.written == input.size()) closeFd(streams.stdinFd);
}

void readAvailable(int& fd, std::string& sink, RunResult& result) {
    char buffer[65536];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        sink.append(buffer, static_cast<size_t>(n));
        if (sink.size() > kOutputLimit) result.outputOverflow = true;
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        closeFd(fd);
    }
}

// One poll round over whichever streams are still open; with none open it
// just sleeps for waitMs.
void serviceStreams(ChildStreams& streams, int waitMs, RunResult& result) {
    pollfd fds[3];
    int count = 0;
    int stdinSlot = -1, stdoutSlot = -1, stderrSlot = -1;
    if (streams.stdinFd >= 0) {
        stdinSlot = count;
        fds[count++] = {streams.stdinFd, POLLOUT, 0};
    }
    if (streams.stdoutFd >= 0) {
        stdoutSlot = count;
        fds[count++] = {streams.stdoutFd, POLLIN, 0};
    }
    if (streams.stderrFd >= 0) {
        stderrSlot = count;
        fds[count++] = {streams.stderrFd, POLLIN, 0};
    }
    if (poll(fds, static_cast<nfds_t>(count), waitMs) <= 0) return;  // caller rechecks the clock
    if (stdinSlot >= 0 && fds[stdinSlot].revents) feedStdin(streams);
    if (stdoutSlot >= 0 && fds[stdoutSlot].revents)
        readAvailable(streams.stdoutFd, result.stdoutData, result);
    if (stderrSlot >= 0 && fds[stderrSlot].revents)
        readAvailable(streams.stderrFd, result.stderrData, result);
}

// Checks for exit without reaping, so the pid (and thus the process group
// id) stays reserved until we have killed any stragglers in the group.
bool childHasExited(pid_t pid) {
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD;
    return info.si_pid == pid;
}

void reapChild(pid_t pid, RunResult& result) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return;
    }
    if (WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signaled = true;
        result.signalNumber = WTERMSIG(status);
        result.coreDumped = WCOREDUMP(status);
    }
}

void killProcessGroup(pid_t pid) { kill(-pid, SIGKILL); }

int millisecondsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count() + 1, 0));
}

void superviseChild(pid_t pid, ChildStreams& streams, double timeoutSeconds, RunResult& result) {
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    bool reaped = false;
    for (;;) {
        if (!reaped && childHasExited(pid)) {
            // Background processes it left behind would keep our pipes open.
            killProcessGroup(pid);
            reapChild(pid, result);
            reaped = true;
            closeFd(streams.stdinFd);
        }
        if (reaped && streams.stdoutFd < 0 && streams.stderrFd < 0) break;
        if (Clock::now() >= deadline || result.outputOverflow) {
            killProcessGroup(pid);
            if (!reaped) reapChild(pid, result);
            result.timedOut = !result.outputOverflow;
            break;
        }
        // Output streams report the usual exit as end of file at once; only
        // the rarer cases need the exit status polled, so shorter waits then.
        bool readingOutput = streams.stdoutFd >= 0 || streams.stderrFd >= 0;
        int waitMs = std::min(millisecondsUntil(deadline), readingOutput ? 50 : 5);
        serviceStreams(streams, waitMs, result);
    }
    streams.closeAll();
}

RunResult runProgram(const RunnerConfig& config, const TestCase& testCase, const std::string& dir) {
    RunResult result;
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open()) {
        result.runnerError = std::string("cannot create pipes: ") + std::strerror(errno);
        in.closeBoth();
        out.closeBoth();
        err.closeBoth();
        return result;
    }

    std::vector<std::string> argStrings{config.binaryAsGiven};
    argStrings.insert(argStrings.end(), config.switches.begin(), config.switches.end());
    argStrings.insert(argStrings.end(), testCase.args.begin(), testCase.args.end());
    std::vector<char*> argv = pointersTo(argStrings);
    std::vector<std::string> envStrings = childEnvironment(testCase.env);
    std::vector<char*> envp = pointersTo(envStrings);
    ChildLaunch launch{config.binaryPath.c_str(), dir.c_str(), argv.data(), envp.data()};

    std::fflush(nullptr);  // nothing buffered may be inherited by the child
    pid_t pid = fork();
    if (pid < 0) {
        result.runnerError = std::string("cannot fork: ") + std::strerror(errno);
        in.closeBoth();
        out.closeBoth();
        err.closeBoth();
        return result;
    }
    if (pid == 0) becomeChild(launch, in, out, err);

    // Set here too, so the group surely exists before we may signal it.
    setpgid(pid, pid);
    closeFd(in.readEnd);
    closeFd(out.writeEnd);
    closeFd(err.writeEnd);

    ChildStreams streams;
    streams.stdinFd = in.writeEnd;
    streams.stdoutFd = out.readEnd;
    streams.stderrFd = err.readEnd;
    streams.input = &testCase.stdinData;
    fcntl(streams.stdinFd, F_SETFL, O_NONBLOCK);  // never block on a child that stopped reading
    if (testCase.stdinData.empty()) closeFd(streams.stdinFd);

    superviseChild(pid, streams, config.timeoutSeconds, result);
    return result;
}

// ---------------------------------------------------------------- checking

std::string signalName(int number) {
    static const struct {
        int number;
        const char* name;
    } names[] = {
        {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
        {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
        {SIGKILL, "SIGKILL"}, {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"},
        {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"}, {SIGSTKFLT, "SIGSTKFLT"},
        {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGSYS, "SIGSYS"},
    };
    for (const auto& entry : names)
        if (entry.number == number) return entry.name;
    return "signal " + std::to_string(number);
}

size_t firstDifference(const std::string& a, const std::string& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

// One excerpt line of a difference report, e.g.  ..."abc\n".
std::string excerpt(const std::string& data, size_t start, size_t end) {
    end = std::min(end, data.size());
    std::string shown = start > 0 ? "..." : "";
    shown += "\"" + escapeForDisplay(data.substr(start, end - start)) + "\"";
    if (end < data.size()) shown += "...";
    return shown;
}

std::string describeDifference(const std::string& what, const std::string& expected,
                               const std::string& actual) {
    size_t offset = firstDifference(expected, actual);
    size_t lineStart = expected.rfind('\n', offset == 0 ? 0 : offset - 1);
    lineStart = (lineStart == std::string::npos || offset == 0) ? 0 : lineStart + 1;
    size_t lineNumber = 1;
    for (size_t n = 0; n < offset; ++n)
        if (expected[n] == '\n') ++lineNumber;

    size_t start = offset > kDiffContext ? offset - kDiffContext : 0;
    size_t end = offset + kDiffContext;
    const std::string expectedLabel = "  expected: ";
    const std::string actualLabel = "  actual:   ";
    // Both share bytes start..offset, so the marker column is the same.
    size_t column = expectedLabel.size() + (start > 0 ? 3 : 0) + 1 +
                    escapeForDisplay(expected.substr(start, offset - start)).size();

    std::ostringstream report;
    report << what << " differs at byte " << offset << " (line " << lineNumber << ", column "
           << offset - lineStart + 1 << "): expected " << expected.size() << " bytes, got "
           << actual.size() << "\n";
    report << expectedLabel << excerpt(expected, start, end) << "\n";
    report << actualLabel << excerpt(actual, start, end) << "\n";
    report << std::string(column, ' ') << "^";
    return report.str();
}

std::string formatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

void checkExpectedFiles(const TestCase& testCase, const std::string& dir,
                        std::vector<std::string>& problems) {
    for (const FileContent& expected : testCase.expectedFiles) {
        fs::path path = fs::path(dir) / expected.path;
        std::error_code error;
        if (!fs::exists(path, error)) {
            problems.push_back("file " + expected.path + " was not created");
        } else if (!fs::is_regular_file(path, error)) {
            problems.push_back("file " + expected.path + " is not a regular file");
        } else {
            std::optional<std::string> actual = readFile(path.string());
            if (!actual) problems.push_back("file " + expected.path + " cannot be read");
            else if (*actual != expected.content)
                problems.push_back(describeDifference("file " + expected.path, expected.content, *actual));
        }
    }
}

std::vector<std::string> findProblems(const RunnerConfig& config, const TestCase& testCase,
                                      const RunResult& result, const std::string& dir) {
    if (!result.runnerError.empty()) return {result.runnerError};
    if (result.timedOut) return {"timeout after " + formatSeconds(config.timeoutSeconds) + " s"};
    if (result.outputOverflow)
        return {"output exceeded " + std::to_string(kOutputLimit / (1024 * 1024)) + " MiB, stopped"};

    std::vector<std::string> problems;
    if (result.signaled) {
        problems.push_back("killed by signal " + signalName(result.signalNumber) +
                           (result.coreDumped ? " (core dumped)" : ""));
    } else if (result.exitStatus != testCase.expectedStatus) {
        problems.push_back("exit status: expected " + std::to_string(testCase.expectedStatus) +
                           ", got " + std::to_string(result.exitStatus));
    }
    if (testCase.expectedStdout && *testCase.expectedStdout != result.stdoutData)
        problems.push_back(describeDifference("stdout", *testCase.expectedStdout, result.stdoutData));
    if (testCase.expectedStderr != result.stderrData)
        problems.push_back(describeDifference("stderr", testCase.expectedStderr, result.stderrData));
    checkExpectedFiles(testCase, dir, problems);
    return problems;
}

std::vector<std::string> runAndCheck(const RunnerConfig& config, const TestCase& testCase) {
    CaseDirectory dir(config.tempBase);
    if (!dir.ok()) return {"cannot create case directory in " + config.tempBase + ": " + dir.error()};
    std::string setupError = createInputFiles(dir.path(), testCase.inputFiles);
    if (!setupError.empty()) return {setupError};
    RunResult result = runProgram(config, testCase, dir.path());
    return findProblems(config, testCase, result, dir.path());
}

void reportFailure(const TestCase& testCase, const std::vector<std::string>& problems) {
    std::string report = "FAIL " + testCase.sourceFile + ":" + std::to_string(testCase.line) +
                         ": " + testCase.name + "\n";
    for (const std::string& problem : problems) report += indentLines(problem, "    ");
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
}

// Pipes must not land on fds 0..2, where dup2 in the child would clobber them.
void ensureStandardFdsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0) continue;
        int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

}  // namespace

// The cases a skip list names, each as "FILE.t:case name" (FILE.t without
// its directory); blank lines and lines starting with # are comments.
static std::vector<std::string> skipListFromFile(const char* path) {
    std::vector<std::string> skipped;
    std::ifstream in(path);
    if (!in) throw CaseFileError{path, 0, "cannot read the skip list"};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') skipped.push_back(line);
    return skipped;
}

static bool skipped(const std::vector<std::string>& skipList, const TestCase& testCase) {
    const std::string key = fs::path(testCase.sourceFile).filename().string() + ":" + testCase.name;
    return std::find(skipList.begin(), skipList.end(), key) != skipList.end();
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BINARY CASEFILE [CASEFILE...]\n", argv[0]);
        return 2;
    }
    ensureStandardFdsOpen();
    signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not kill the runner

    RunnerConfig config;
    config.binaryAsGiven = argv[1];
    std::optional<std::string> binaryPath = resolveBinary(argv[1]);
    if (!binaryPath) {
        std::fprintf(stderr, "case_runner: cannot execute %s\n", argv[1]);
        return 2;
    }
    config.binaryPath = *binaryPath;
    std::optional<double> timeout = timeoutFromEnvironment();
    if (!timeout) {
        std::fprintf(stderr, "case_runner: CASE_TIMEOUT must be a positive number of seconds\n");
        return 2;
    }
    config.timeoutSeconds = *timeout;
    config.tempBase = tempBaseFromEnvironment();
    const char* filter = std::getenv("CASE_FILTER");
    config.filter = filter ? filter : "";
    if (const char* switches = std::getenv("CASE_SWITCHES")) {
        std::istringstream words(switches);
        for (std::string word; words >> word;) config.switches.push_back(word);
    }

    // Parse everything first so a malformed file stops the run before any case.
    std::vector<TestCase> cases;
    std::vector<std::string> skipList;
    try {
        if (const char* skipFile = std::getenv("CASE_SKIP_FILE")) skipList = skipListFromFile(skipFile);
        for (int i = 2; i < argc; ++i) {
            std::vector<TestCase> parsed = parseCaseFile(argv[i]);
            cases.insert(cases.end(), parsed.begin(), parsed.end());
        }
    } catch (const CaseFileError& error) {
        if (error.line > 0)
            std::fprintf(stderr, "case_runner: %s:%d: %s\n", error.file.c_str(), error.line,
                         error.message.c_str());
        else
            std::fprintf(stderr, "case_runner: %s: %s\n", error.file.c_str(), error.message.c_str());
        return 2;
    }

    size_t ran = 0, failed = 0;
    for (const TestCase& testCase : cases) {
        if (testCase.name.find(config.filter) == std::string::npos) continue;
        if (skipped(skipList, testCase)) continue;
        ++ran;
        std::vector<std::string> problems = runAndCheck(config, testCase);
        if (problems.empty()) continue;
        ++failed;
        reportFailure(testCase, problems);
    }
    std::printf("%zu cases, %zu failed\n", ran, failed);
    return failed == 0 ? 0 : 1;
}
