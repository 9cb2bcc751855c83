// The temporary directory a case runs in, removed with everything in it
// when the case is done.
#pragma once

#include <string>
#include <vector>

#include "test_case.h"

class CaseDirectory {
public:
    explicit CaseDirectory(const std::string& base);
    ~CaseDirectory();
    CaseDirectory(const CaseDirectory&) = delete;
    CaseDirectory& operator=(const CaseDirectory&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

// Writes the files into dir; returns an error message, or "" on success.
std::string create_input_files(const std::string& dir, const std::vector<FileContent>& files);
