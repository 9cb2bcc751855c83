// The rewrite pass (rewrite.h): the patterns of a part found in one walk
// before emission, each a step of its own kind; the emitter's walk only
// lays the steps down.
#include "rewrite.h"

#include <unordered_map>

namespace {

bool is_copy_of(const Operation& operation, const WordRecord& record) {
    return operation.word.kind == WordKind::Copy && runs_code_of(operation.word.cfa, record);
}

// The word itself, not another name for its code.
bool is_exactly(const Operation& operation, const WordRecord& record) {
    return operation.word.kind == WordKind::Copy && operation.word.cfa == record.cfa;
}

// The constant 1+, 1-, 4+ and 4- add, and + and - of a known cell: the
// emitter asks the cache whether the cell is known when it lays it down.
bool adds_to_top(const Operation& operation) {
    Cell offset = 0;
    return operation.word.kind == WordKind::Copy &&
           (adds_constant(operation.word, offset) || is_copy_of(operation, record_ADD) ||
            is_copy_of(operation, record_SUB));
}

}  // namespace

// DUP [x] comparison IF EXIT THEN, and nothing else jumps into it or to
// its THEN; the frame goes right after the THEN.
std::optional<RecursionGuard> find_guard(const Operations& operations, std::size_t first_end) {
    std::size_t k = 1;
    if (first_end < 5 || !is_exactly(operations[0], record_DUP)) return std::nullopt;
    if (operations[k].word.kind == WordKind::Literal) ++k;
    if (k + 3 >= first_end || comparison_operands(operations[k].word) != static_cast<int>(k)) return std::nullopt;
    const Operation& zero_branch = operations[k + 1];
    if (zero_branch.word.kind != WordKind::ZeroBranch || operations[k + 2].word.kind != WordKind::Exit ||
        zero_branch.target != operations[k + 3].at)
        return std::nullopt;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (i == k + 1 || !has_destination(operations[i].word.kind)) continue;
        for (std::size_t j = 0; j <= k + 3; ++j)
            if (operations[i].target == operations[j].at) return std::nullopt;
    }
    const bool with_value = k == 2;
    return RecursionGuard{operations[k].word, with_value ? operations[1].value : 0, k + 3, false, {}};
}

Steps rewrite(const WordTable& words, const Operations& operations, std::size_t from, std::size_t to,
              RecursionGuard* guard, bool cells_in_memory) {
    std::unordered_set<Cell> targets;
    std::unordered_map<Cell, int> jumps_to;
    for (std::size_t i = from; i < to; ++i) {
        if (!has_destination(operations[i].word.kind)) continue;
        targets.insert(operations[i].target);
        ++jumps_to[operations[i].target];
    }
    // Targets whose only jump became the jump to the exit of a comparison,
    // IF EXIT THEN, or the guard's: no label, so the cache goes on past them.
    std::unordered_set<Cell> no_label;
    std::size_t index_loop_end = to;
    Steps steps;
    const auto add = [&](StepKind kind, std::size_t at, std::size_t end) {
        Step step{kind, at, end};
        step.label = targets.count(operations[at].at) != 0 && no_label.count(operations[at].at) == 0;
        steps.push_back(step);
        return &steps.back();
    };
    for (std::size_t i = from; i < to;) {
        const Operation& operation = operations[i];
        const bool next_is_target = i + 1 < to && targets.count(operations[i + 1].at) != 0;
        if (guard != nullptr && from == 0 && i == 0) {
            no_label.insert(operations[guard->frame_before].at);
            add(StepKind::Guard, 0, guard->frame_before)->guard = guard;
            i = guard->frame_before;
            steps.push_back(Step{StepKind::Frame, i, i});
            steps.back().guard = guard;
            continue;
        }
        std::size_t end = 0;
        int depth = 0, lowest = 0;
        if (is_exactly(operation, record_PAREN_DO) &&
            register_loop_fits(words, operations, i, to, targets, end, depth, lowest)) {
            Step* step = add(StepKind::RegisterLoop, i, end + 1);
            step->depth = depth;
            step->lowest = lowest;
            i = end + 1;
            continue;
        }
        if (is_exactly(operation, record_PAREN_DO) && index_loop_fits(words, operations, i, to, end)) {
            add(StepKind::IndexLoop, i, i + 1);
            index_loop_end = end;
            ++i;
            continue;
        }
        if (i == index_loop_end) {
            add(StepKind::IndexLoopStep, i, i + 1);
            index_loop_end = to;
            ++i;
            continue;
        }
        if (i + 3 < to && comparison_operands(operation.word) != 0 && operation.word.kind == WordKind::Copy &&
            operations[i + 1].word.kind == WordKind::ZeroBranch && operations[i + 2].word.kind == WordKind::Exit &&
            operations[i + 1].target == operations[i + 3].at && !next_is_target &&
            targets.count(operations[i + 2].at) == 0) {
            add(StepKind::CompareExit, i, i + 3);
            if (jumps_to[operations[i + 1].target] == 1) no_label.insert(operations[i + 1].target);
            i += 3;
            continue;
        }
        if (i + 1 < to && !next_is_target && adds_to_top(operation) &&
            called_with_top(operations[i + 1].word, cells_in_memory)) {
            add(StepKind::OffsetCall, i, i + 2)->guard = guard;
            i += 2;
            continue;
        }
        const bool before_zero_branch =
            i + 1 < to && !next_is_target && operations[i + 1].word.kind == WordKind::ZeroBranch;
        if (before_zero_branch && is_copy_of(operation, record_QDUP)) {
            add(StepKind::QdupBranch, i, i + 2);
            i += 2;
            continue;
        }
        if (before_zero_branch && operation.word.kind == WordKind::Copy && comparison_operands(operation.word) != 0) {
            add(StepKind::CompareBranch, i, i + 2);
            i += 2;
            continue;
        }
        const std::size_t run_end = float_run_end(words, operations, i, to, targets);
        if (run_end != i) {
            add(StepKind::FloatRun, i, run_end);
            i = run_end;
            continue;
        }
        Step* step = add(StepKind::Operation, i, i + 1);
        if (operation.word.kind == WordKind::Self) step->guard = guard;
        ++i;
    }
    return steps;
}
