// The rewrite pass: a part of a threaded body (the operations from one
// index to another) turned into the steps the emitter lays down, one
// handler per kind (control_flow.cpp). Most steps are one operation; the
// patterns that code better together are steps of their own kinds, found
// here once, before emission: the recursion guard at a word's start, a
// comparison before 0BRANCH or before IF EXIT THEN, ?DUP before 0BRANCH, a
// constant added to the top cell right before a call that takes it in
// EAX, and the DO ... LOOPs that keep their index in a register.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include <xbyak/xbyak.h>

#include "threaded_body.h"

// A word that starts DUP [x] comparison IF EXIT THEN (the test of a
// recursion's end): its guard step tests the top cell in EAX and leaves
// before the return cell is pushed (the frame step, at frame_before); its
// RECURSE makes the same test and calls only when it fails, at `entry`,
// past the test. A word without DOES> has a second copy of its code from
// the frame on for those calls (copy).
struct RecursionGuard {
    Word comparison;
    Cell value;  // the x of DUP x comparison; 0 for a comparison with zero
    std::size_t frame_before;
    bool copy;
    Xbyak::Label entry;
};

// The guard of a word whose first part ends at first_end, if it has one.
std::optional<RecursionGuard> find_guard(const Operations& operations, std::size_t first_end);

enum class StepKind {
    Operation,      // one operation, by its word's kind
    Guard,          // DUP [x] comparison IF EXIT THEN at a guarded word's start
    Frame,          // the guarded word's return cell pushed
    CompareExit,    // comparison IF EXIT THEN: one conditional jump to the exit
    CompareBranch,  // comparison 0BRANCH: one CMP and a conditional jump
    QdupBranch,     // ?DUP 0BRANCH
    OffsetCall,     // 1+, 1-, 4+, 4-, or a constant's + or -, right before a call with the top in EAX
    RegisterLoop,   // DO ... LOOP, straight code: index and cells in registers (register_loop.cpp)
    IndexLoop,      // (DO) of a loop that branches but calls nothing (index_loop.cpp)
    IndexLoopStep,  // its (LOOP)
    FloatRun,       // the standard mode's float words and literals, straight (float_cache.cpp)
};

struct Step {
    StepKind kind;
    std::size_t at;        // its first operation
    std::size_t end;       // past its last one
    bool label = false;    // a branch target's label comes first
    // The guard a RECURSE tests (Operation of Self), or the guard and frame steps'.
    RecursionGuard* guard = nullptr;
    // RegisterLoop: the body's effect, how many cells it leaves (depth)
    // and how far below its start it reaches (lowest).
    int depth = 0;
    int lowest = 0;
};
using Steps = std::vector<Step>;

// The steps of operations[from, to); guard: the word's (the guard and
// frame steps come in the part that starts the word, from 0), or none.
Steps rewrite(const WordTable& words, const Operations& operations, std::size_t from, std::size_t to,
              RecursionGuard* guard, bool cells_in_memory);

// The questions the pass asks of the kinds' own files.
// calls.cpp: the word is a call that takes the top cell in EAX.
bool called_with_top(const Word& word, bool cells_in_memory);
// register_loop.cpp: the (DO) at do_at opens a register loop, whose
// (LOOP) is at end; its body's effect in depth and lowest.
bool register_loop_fits(const WordTable& words, const Operations& operations, std::size_t do_at, std::size_t to,
                        const std::unordered_set<Cell>& targets, std::size_t& end, int& depth, int& lowest);
// index_loop.cpp: the (DO) at do_at opens an index loop, whose (LOOP) is at end.
bool index_loop_fits(const WordTable& words, const Operations& operations, std::size_t do_at, std::size_t to,
                     std::size_t& end);
// float_cache.cpp: the end of the run of float words from at (at itself
// if there is none); no target of a branch but at lies inside it.
std::size_t float_run_end(const WordTable& words, const Operations& operations, std::size_t at, std::size_t to,
                          const std::unordered_set<Cell>& targets);
// comparisons.cpp: the operands a comparison the cache runs takes (1 for
// those with zero), or 0 for any other word.
int comparison_operands(const Word& word);
// cached_primitives.cpp: 1+, 1-, 4+ or 4-, and the constant it adds.
bool adds_constant(const Word& word, Cell& offset);
