// A finished threaded body read back as a list of operations, and the
// proof that its return-stack use is that of plain structured code.
#pragma once

#include <optional>
#include <vector>

#include "word_table.h"

struct Operation {
    Word word;
    Cell at;            // the address of the CFA cell
    Cell value = 0;     // a literal; a string's address
    Cell length = 0;    // a string's length
    Cell target = 0;    // a branch's or loop's destination cell
};

using Operations = std::vector<Operation>;

// Reads the cells from body to end; nothing if a cell is not a known
// word, an operand runs past the end or a branch leads anywhere but to an
// operation of the same part (before or after DOES>).
std::optional<Operations> read_body(const WordTable& words, Cell body, Cell end);

// True if every path keeps to the return-stack cells the body pushed
// itself and leaves none at an EXIT, before DOES> and after it alike.
bool return_stack_balanced(const Operations& operations);
// The same proof, with the return-stack cells the body has pushed at each
// operation (-1 where none leads); nothing if it fails.
std::optional<std::vector<int>> return_stack_depths(const Operations& operations);

// True if a small prelude colon word can be expanded in line: straight
// words and branches only, no return-stack use.
bool fit_for_inline(const WordTable& words, Cell cfa);
// The calls an expansion may make besides THROW's.
enum class CallsInLine {
    None,
    Execute,  // EXECUTE only: a program's word that runs a table of xts
    All,      // calls of translated words and EXECUTE
};
// True if the operations are straight words and branches, no return-stack
// use, and only the calls that `calls` allows.
bool expandable_operations(const Operations& operations, CallsInLine calls);
