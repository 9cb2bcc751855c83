// A case as the case file describes it: what to run and what to expect.
#pragma once

#include <optional>
#include <string>
#include <vector>

constexpr int kDefaultExpectedStatus = 10;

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
    std::string source_file;
    int line = 0;
    std::vector<std::string> args;
    std::string stdin_data;
    std::optional<std::string> expected_stdout;  // unset: not checked
    std::string expected_stderr;                 // absent section: must be empty
    int expected_status = kDefaultExpectedStatus;
    std::vector<FileContent> input_files;
    std::vector<FileContent> expected_files;
    std::vector<EnvSetting> env;
};

struct CaseFileError {
    std::string file;
    int line;
    std::string message;
};
