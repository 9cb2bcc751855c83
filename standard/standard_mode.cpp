// The --standard switch's take: the mode and its hooks (mode_table.cpp:
// INTERPRET's and QUIT's codewords among them) on, its choices for the
// console, its larger areas.
#include <cstdio>

#include "file_argument_report.h"
#include "heap_reserve.h"
#include "history_file.h"
#include "memory.h"
#include "mode_table.h"
#include "modes.h"
#include "name_lookup.h"
#include "report_exit.h"
#include "standard_stack.h"
#include "word_completion.h"

void choose_standard_start_up();  // image.cpp

namespace {

// The standard mode ends without a closing message or a pause; after a
// file argument that could not be loaded, not with success.
int announce_nothing(int code) {
    std::fflush(stdout);
    return code == 0 && a_file_argument_failed() ? 1 : code;
}

}  // namespace

void take_standard_switch(const char*) {
    switch_mode_on(MODE_STANDARD);
    exit_announcer = announce_nothing;
    complete_names_in_any_case();
    complete_only_findable_names(standard_name_findable);  // the names the search order finds
    keep_history_in_file();
    grow_data_area(kStandardDataAreaSize);
    return_stack_size = kStandardReturnStackSize;
    map_standard_data_stack();
    keep_heap_reserve();
    choose_standard_start_up();  // image.cpp: from the image, when the build made one
}
