/*
 * Creates a uniquely named directory for one case, fills it with input files and deletes the tree
 * on destruction. Callers check ok() before using path().
 */
#include "case_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

CaseDirectory::CaseDirectory(const std::string& base) {
    std::string pattern = base + "/case_runner.XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        path_ = buffer.data();
    else
        error_ = std::strerror(errno);
}

CaseDirectory::~CaseDirectory() {
    if (path_.empty()) return;
    // A failed removal is ignored, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string create_input_files(const std::string& dir, const std::vector<FileContent>& files) {
    for (const FileContent& file : files) {
        fs::path path = fs::path(dir) / file.path;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error) return "cannot create directory for " + file.path + ": " + error.message();
        std::ofstream out(path, std::ios::binary);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
        // Closing flushes buffered bytes, so the check below also catches late write errors.
        out.close();
        if (!out) return "cannot write input file " + file.path;
    }
    return "";
}
