// Where the history file is and how it is read and written: with
// readline's own functions, so that the file has readline's format.
//
//   TARNWICK_HISTORY=path    that file; set but empty, no history is kept
//   XDG_STATE_HOME=dir       dir/tarnwick/history (the directory is made)
//   otherwise                $HOME/.tarnwick_history
//
// The file keeps the newest kHistoryFileLines lines. A line is written as
// soon as it is entered, so that a session that ends in any way keeps it.
#include "history_file.h"

#include <readline/history.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kHistoryFileLines = 1000;

bool kept = false;
std::string path;  // empty: no file

std::string environment_or_empty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string chosen_path() {
    if (std::getenv("TARNWICK_HISTORY") != nullptr) return environment_or_empty("TARNWICK_HISTORY");
    const std::string state = environment_or_empty("XDG_STATE_HOME");
    if (!state.empty()) {
        const std::string directory = state + "/tarnwick";
        mkdir(directory.c_str(), 0700);  // when it is there already, it is used as it is
        return directory + "/history";
    }
    const std::string home = environment_or_empty("HOME");
    return home.empty() ? "" : home + "/.tarnwick_history";
}

}  // namespace

void keep_history_in_file() { kept = true; }

void load_saved_history() {
    if (!kept) return;
    path = chosen_path();
    if (!path.empty()) read_history(path.c_str());  // a file not there yet is an empty history
}

void save_newest_history_line() {
    if (path.empty()) return;
    // append_history adds to a file that exists; the first line makes it.
    if (append_history(1, path.c_str()) != 0) write_history(path.c_str());
    history_truncate_file(path.c_str(), kHistoryFileLines);
}
