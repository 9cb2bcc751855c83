// The console's history kept in a file between sessions, in the modes that
// ask for it (the standard mode): read when the line editor starts, each
// line added as it is entered, the file cut to the newest lines.
#pragma once

// The switch's hook: from now on the history is kept in its file.
void keep_history_in_file();

// readline's history gets the saved lines (when kept).
void load_saved_history();

// The newest line of readline's history goes into the file (when kept).
void save_newest_history_line();
