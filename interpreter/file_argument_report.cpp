// A /f: file argument that cannot be opened would otherwise stop the chain
// of loaded files with nothing said but its "Loading" line. The open
// service cannot see who asked for the open, so this reads the return
// stack the service call recorded: the open was made for LOAD-ARG when the
// IP two colon calls up (OPEN-FILE, then LOAD-FILE) lies in LOAD-ARG just
// after a call of LOAD-FILE. The prelude's own words are meant, so the
// oldest definition of each name counts, whatever a loaded file redefines.
#include "file_argument_report.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "header.h"

namespace {

bool file_argument_failed = false;

struct Extent {
    Cell cfa = 0;
    Cell end = 0;  // the next newer header, or HERE for the newest word
};

// The oldest one found before any implausible header.
Extent find_oldest_word(std::string_view name) {
    Extent found;
    visit_visible_headers(name, [&](Cell header, Cell newer) {
        found = {header_code_field(header), newer != 0 ? newer : var_DP};
        return true;
    });
    return found;
}

bool asked_for_by_load_arg() {
    const Cell caller_slot = saved_rp + 4;
    if (saved_rp < return_stack_start || caller_slot + 4 > return_stack_end) return false;
    const Cell return_ip = *reinterpret_cast<const Cell*>(caller_slot);
    const Extent load_arg = find_oldest_word("LOAD-ARG");
    const Extent load_file = find_oldest_word("LOAD-FILE");
    if (load_arg.cfa == 0 || load_file.cfa == 0) return false;
    if (return_ip < load_arg.cfa + 8 || return_ip > load_arg.end) return false;
    return *reinterpret_cast<const Cell*>(return_ip - 4) == load_file.cfa;
}

}  // namespace

void report_unopenable_file_argument(const char* path, int error) {
    std::fflush(stdout);
    std::fprintf(stderr, "tarnwick: cannot open %s: %s\n", path, std::strerror(error));
}

void report_unreadable_file_argument(const char* path, int error) {
    std::fflush(stdout);
    std::fprintf(stderr, "tarnwick: cannot read %s: %s\n", path, std::strerror(error));
}

void report_unopened_file_argument(const char* path, int error) {
    if (asked_for_by_load_arg()) report_unopenable_file_argument(path, error);
}

void note_failed_file_argument() { file_argument_failed = true; }

bool a_file_argument_failed() { return file_argument_failed; }
