// Making and removing the fuzzer's directories, shared by the start-up,
// the workers and the saved failures.
#include "fuzz_directories.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

std::string make_directory(const std::string& path) {
    mkdir(path.c_str(), 0755);
    return path;
}

void remove_work_directory(const std::string& path) {
    for (const char* name : {"/quiet.fs", "/prog.fs", "/stdin.txt"}) unlink((path + name).c_str());
    rmdir(path.c_str());
}

}  // namespace fuzz
