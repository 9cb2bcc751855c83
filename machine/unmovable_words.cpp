// Whether an xt is one of the built-in words whose code INLINE cannot
// copy: the table's rows whose code column is not COPY (words.def).
#include "word_record.h"

extern "C" Cell unmovable_word(Cell xt) {
    for (WordRecord* const* record = builtin_records; *record != nullptr; ++record)
        if ((*record)->cfa == xt) return (*record)->copyable == CODE_COPY ? 0 : ~Cell{0};
    for (const ModeRecord* mode = mode_records; mode->record != nullptr; ++mode)
        if (mode->record->cfa == xt) return mode->record->copyable == CODE_COPY ? 0 : ~Cell{0};
    return 0;
}
