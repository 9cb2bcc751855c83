/*
 * Turns the program name and the environment into values for the runner's settings. The functions
 * keep no state between calls; the two that can refuse their input return an empty optional, and
 * the others substitute a default or return an empty list.
 */
#include "runner_config.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string current_directory() {
    std::error_code error;
    fs::path cwd = fs::current_path(error);
    return error ? std::string(".") : cwd.string();
}

}  // namespace

std::optional<std::string> resolve_binary(const std::string& given) {
    if (given.find('/') != std::string::npos) {
        // The child changes directory before execve, so a relative path is anchored here: bin/x
        // given in /w becomes /w/bin/x.
        std::string path = given[0] == '/' ? given : current_directory() + "/" + given;
        if (access(path.c_str(), X_OK) == 0) return path;
        return std::nullopt;
    }
    const char* search_path = std::getenv("PATH");
    std::istringstream dirs(search_path ? search_path : "/usr/bin:/bin");
    for (std::string entry; std::getline(dirs, entry, ':');) {
        // An empty entry, as in /bin::/usr/bin, stands for the current directory.
        const std::string dir = entry.empty() ? std::string(".") : entry;
        std::string path = dir + "/" + given;
        if (dir[0] != '/') path = current_directory() + "/" + path;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return std::nullopt;
}

std::optional<double> timeout_from_environment() {
    const char* text = std::getenv("CASE_TIMEOUT");
    if (!text || !*text) return kDefaultTimeoutSeconds;
    char* end = nullptr;
    double seconds = std::strtod(text, &end);
    // Trailing text such as the s in 5s is refused; inf parses in full, so it needs the isfinite
    // test.
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return seconds;
}

std::string temp_base_from_environment() {
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

std::vector<std::string> switches_from_environment() {
    std::vector<std::string> switches;
    if (const char* text = std::getenv("CASE_SWITCHES")) {
        std::istringstream words(text);
        for (std::string word; words >> word;) switches.push_back(word);
    }
    return switches;
}
