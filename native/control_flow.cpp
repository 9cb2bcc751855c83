// Control flow: the walk of a part's operations, each operation's code,
// the labels at branch targets and the jumps to the exit (IF EXIT THEN as
// one conditional jump), and the in-line expansion of small words.
#include <cstring>
#include <unordered_set>

#include "emitter.h"
#include "modes.h"

void Emitter::part(const Operations& operations, std::size_t from, std::size_t to, Label& exit) {
    Labels labels;
    std::unordered_set<Cell> targets;
    std::unordered_map<Cell, int> jumps_to;
    for (std::size_t i = from; i < to; ++i) {
        if (has_destination(operations[i].word.kind)) {
            targets.insert(operations[i].target);
            labels[operations[i].target].at = operations[i].target;
            ++jumps_to[operations[i].target];
        }
        const WordKind kind = operations[i].word.kind;
        if (kind == WordKind::PlusLoop) labels[operations[i].target].plus_loop_head = true;
    }
    // Targets whose only jump became the jump to the exit of a comparison,
    // IF EXIT THEN: no label, so the cache goes on past them.
    std::unordered_set<Cell> no_label;
    unreachable_ = false;
    for (std::size_t i = from; i < to; ++i) {
        const Operation& operation = operations[i];
        if (!framed_ && &operations == frame_ops_ && i == 0) {
            // The guard, DUP [x] comparison IF EXIT THEN: a test of EAX
            // and the early exit; nothing but its 0BRANCH leads to THEN.
            mark_point();
            guard_test(*exit_unframed_);
            no_label.insert(operations[frame_before_].at);
            i = frame_before_ - 1;
            continue;
        }
        if (!framed_ && &operations == frame_ops_ && i == frame_before_) {
            if (!guarded_copy_) {
                Label past;
                jmp(past, T_SHORT);
                L(guarded_entry_);
                pop(esi);
                L(past);
            }
            push_frame();
        }
        if (targets.count(operation.at) != 0 && no_label.count(operation.at) == 0) {
            Target& target = labels[operation.at];
            const std::size_t reach = target.known          ? 0
                                      : cells_in_memory_ ? reach_before_effects(operations, i, to)
                                                         : loop_reach(operations, i, to);
            at_target(target, reach);
            L(target.label);
        }
        mark_point();
        std::size_t loop_at = 0;
        if (operation.word.kind == WordKind::Copy && operation.word.cfa == record_PAREN_DO.cfa &&
            register_loop(operations, i, to, targets, loop_at)) {
            i = loop_at;
            continue;
        }
        if (operation.word.kind == WordKind::Copy && operation.word.cfa == record_PAREN_DO.cfa &&
            index_loop(operations, i, to))
            continue;
        // A comparison, IF EXIT THEN: one conditional jump to the exit.
        if (i + 3 < to && operation.word.kind == WordKind::Copy &&
            operations[i + 1].word.kind == WordKind::ZeroBranch && operations[i + 2].word.kind == WordKind::Exit &&
            operations[i + 1].target == operations[i + 3].at && targets.count(operations[i + 1].at) == 0 &&
            targets.count(operations[i + 2].at) == 0 &&
            compare(operation.word, &exit, true, framed_ ? exit_with_top_ : exit_unframed_)) {
            if (!framed_ && !jumped_with_top_) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
            if (jumps_to[operations[i + 1].target] == 1) no_label.insert(operations[i + 1].target);
            i += 2;
            continue;
        }
        const Operation* next = i + 1 < to ? &operations[i + 1] : nullptr;
        const bool next_is_target = next != nullptr && targets.count(next->at) != 0;
        bool next_done = false;
        // A constant added to the top cell right before a call that takes
        // it in EAX: one LEA into EAX, no point of the map between them.
        Cell offset = 0;
        if (next != nullptr && !next_is_target && called_with_top(next->word) &&
            adds_to_top(operation.word, offset)) {
            if (cache_.back().constant) cache_.pop_back();  // the constant of + or -
            top_offset_ = offset;
            one(*next, labels, exit, i + 2 == to, nullptr, false, next_done);
            ++i;
            continue;
        }
        one(operation, labels, exit, i + 1 == to, next, next_is_target, next_done);
        if (next_done) ++i;
    }
    mark_point();
}

void Emitter::one(const Operation& operation, Labels& labels, Label& exit, bool last, const Operation* next,
                  bool next_is_target, bool& next_done) {
    const Word& word = operation.word;
    switch (word.kind) {
        case WordKind::Exit:
            if (last) break;
            if (exit_with_top_ != nullptr) {
                top_in_eax();
                jmp(*exit_with_top_, T_NEAR);
            } else {
                flush();
                jmp(exit, T_NEAR);
            }
            after_jump();
            break;
        case WordKind::Literal:
            push_constant(operation.value);
            break;
        case WordKind::String:
            push_constant(operation.value);
            push_constant(operation.length);
            break;
        case WordKind::Branch: {
            Target& target = labels[operation.target];
            to_target(target);
            jmp(target.label, T_NEAR);
            after_jump();
            break;
        }
        case WordKind::ZeroBranch:
            zero_branch(labels[operation.target]);
            break;
        case WordKind::Loop:
        case WordKind::PlusLoop:
            loop_step(operation, labels);
            break;
        case WordKind::Execute:
            flush();
            pop(eax);
            through_threaded_code();
            break;
        case WordKind::Does:
            // DOES>: the does-cell of the newest word gets the DOES> part;
            // the defining word returns.
            // LATEST and its header are always there.
            flush();
            cannot_fault();
            mov(eax, ptr[address_of(&var_LATEST)]);
            cannot_fault();
            movzx(ecx, byte[eax + 4]);
            and_(ecx, 31);
            lea(eax, ptr[eax + ecx + 8]);
            and_(eax, -4);
            cannot_fault();
            mov(dword[eax + 4], does_ip_);
            if (!last) {
                jmp(exit, T_NEAR);
                after_jump();
            }
            break;
        case WordKind::Self:
            call_self();
            break;
        case WordKind::LocalsOpen:
        case WordKind::LocalFetch:
        case WordKind::LocalStore:
            local_operation(operation);
            break;
        case WordKind::Native:
            call_native(word);
            break;
        case WordKind::Copy: {
            const bool fuse = next != nullptr && !next_is_target && next->word.kind == WordKind::ZeroBranch;
            Target* branch_if_false = fuse ? &labels[next->target] : nullptr;
            if (fuse && is(word, record_QDUP)) {
                qdup_zero_branch(*branch_if_false);
                next_done = true;
                break;
            }
            fused_ = false;
            if (cached_primitive(word, branch_if_false)) {
                next_done = fused_;
                break;
            }
            const auto* code = reinterpret_cast<const unsigned char*>(*reinterpret_cast<const Cell*>(word.cfa));
            const std::size_t length = WordTable::copy_length(word.cfa);
            // A constant of the machine (SYS_MALLOC, O_RDWR): push $imm32
            constexpr unsigned char kPushImmediate = 0x68;
            if (length == 5 && code[0] == kPushImmediate) {
                Cell value;
                std::memcpy(&value, code + 1, sizeof value);
                push_constant(value);
                break;
            }
            flush();
            for (std::size_t i = 0; i < length; ++i) db(code[i]);
            break;
        }
        case WordKind::Constant: {
            // The standard mode's TO takes VALUEs only, which are longer
            // (their tag): a CONSTANT of that mode never changes.
            if (mode_active(MODE_STANDARD) && words_.body_end(word.cfa) == constant_cell(word.cfa) + 2 * kCellSize) {
                push_constant(*reinterpret_cast<const Cell*>(constant_cell(word.cfa)));
                break;
            }
            const int reg = allocate();
            mov(Xbyak::Reg32(reg), ptr[constant_cell(word.cfa)]);
            push_register(reg);
            break;
        }
        case WordKind::Created:
            push_constant(word.cfa + 8);
            break;
        case WordKind::Inline: {
            if (word.cfa == pick_cfa && pick_from_cache()) break;
            const auto body = read_body(words_, word.cfa + 4, words_.body_end(word.cfa));
            if (!body) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
            expand(*body);
            break;
        }
        case WordKind::DoesInline: {
            // The data address DODOES pushes, known, then the DOES> part.
            const auto does = words_.does_part(word.cfa);
            if (!does) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
            push_constant(word.cfa + 8);
            expand(*does);
            break;
        }
        case WordKind::Threaded:
            if (word.cfa == throw_cfa) {
                throw_unless_zero();
                break;
            }
            flush();
            mov(eax, word.cfa);
            through_threaded_code();
            break;
    }
}

// A word's operations in line: its EXIT is the end of the expansion.
void Emitter::expand(const Operations& body) {
    bool returns_early = false;
    for (std::size_t i = 0; i + 1 < body.size(); ++i)
        if (body[i].word.kind == WordKind::Exit) returns_early = true;
    Label after;
    Label* const word_exit = exit_with_top_;
    exit_with_top_ = nullptr;
    part(body, 0, body.size(), after);
    exit_with_top_ = word_exit;
    if (returns_early) flush();
    L(after);
    unreachable_ = false;
}
