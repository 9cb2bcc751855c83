// Laying down the native code block of a translated word.
#pragma once

#include <optional>

#include "stack_map.h"
#include "threaded_body.h"

struct NativeBlock {
    Cell entry;  // the new codeword
    Cell end;    // the first byte after the block
    StackPoints points;  // for the stack map
};

// Writes the block for the word whose threaded body ends at body_end,
// between body_end and limit; nothing if it does not fit.
std::optional<NativeBlock> emit_native_block(const WordTable& words, Cell body_end,
                                             const Operations& operations, Cell limit);
