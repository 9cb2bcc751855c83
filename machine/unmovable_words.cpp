// Whether an xt is one of the built-in words whose code INLINE cannot
// copy (unmovable_words.def).
#include "word_record.h"

extern "C" Cell unmovable_word(Cell xt) {
    static const WordRecord* const kUnmovable[] = {
#define UNMOVABLE(name, label, listed) &record_##label,
#include "unmovable_words.def"
#undef UNMOVABLE
    };
    for (const WordRecord* record : kUnmovable)
        if (record->cfa == xt) return ~Cell{0};
    return 0;
}
