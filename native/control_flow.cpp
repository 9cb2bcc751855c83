// Control flow: the walk of a part's steps (rewrite.h), the handler of
// each kind of step and of each kind of operation, the labels at branch
// targets and the jumps to the exit, and the in-line expansion of small
// words.
#include <algorithm>
#include <cstring>

#include "emitter.h"
#include "header_layout.h"
#include "modes.h"

void Emitter::part(const Operations& operations, std::size_t from, std::size_t to, const Exits& exits,
                   RecursionGuard* guard) {
    Labels labels;
    for (std::size_t i = from; i < to; ++i) {
        if (has_destination(operations[i].word.kind)) labels[operations[i].target].at = operations[i].target;
        if (operations[i].word.kind == WordKind::PlusLoop) labels[operations[i].target].plus_loop_head = true;
    }
    unreachable_ = false;
    for (const Step& step : ::rewrite(words_, operations, from, to, guard, cells_in_memory_)) {
        if (step.label) {
            Target& target = labels[operations[step.at].at];
            const std::size_t reach = target.known          ? 0
                                      : cells_in_memory_ ? reach_before_effects(operations, step.at, to)
                                                         : loop_reach(operations, step.at, to);
            at_target(target, reach);
            L(target.label);
        }
        // A point at the start of every step but the frame's, which lays
        // down its own at the push.
        if (step.kind != StepKind::Frame) mark_point();
        lay_down(step, operations, to, labels, exits);
    }
    mark_point();
}

// One handler per kind of step.
void Emitter::lay_down(const Step& step, const Operations& operations, std::size_t to, Labels& labels,
                       const Exits& exits) {
    const Operation& first = operations[step.at];
    switch (step.kind) {
        case StepKind::Operation:
            operation(first, labels, exits, step.end == to, step.guard);
            break;
        case StepKind::Guard:
            // A test of EAX and the early exit; nothing but its 0BRANCH
            // leads to THEN.
            guard_test(*step.guard, *exits.unframed);
            break;
        case StepKind::Frame:
            if (!step.guard->copy) {
                Label past;
                jmp(past, T_SHORT);
                L(step.guard->entry);
                pop(esi);
                L(past);
            }
            push_frame();
            break;
        case StepKind::CompareExit:
            compare(first.word, exits.flushed, true, exits.with_top);
            break;
        case StepKind::CompareBranch:
            compare(first.word, nullptr, false, nullptr, &labels[operations[step.at + 1].target]);
            break;
        case StepKind::QdupBranch:
            qdup_zero_branch(labels[operations[step.at + 1].target]);
            break;
        case StepKind::OffsetCall: {
            // One LEA into EAX, no point of the map between them, when the
            // cache has the cell and the constant.
            const Operation& call = operations[step.at + 1];
            Cell offset = 0;
            if (adds_to_top(first.word, offset)) {
                if (cache_.back().constant) cache_.pop_back();  // the constant of + or -
                operation(call, labels, exits, step.end == to, step.guard, offset);
            } else {
                operation(first, labels, exits, false, step.guard);
                mark_point();
                operation(call, labels, exits, step.end == to, step.guard);
            }
            break;
        }
        case StepKind::RegisterLoop:
            register_loop(operations, step);
            break;
        case StepKind::IndexLoop:
            index_loop();
            break;
        case StepKind::IndexLoopStep:
            index_loop_step(first, labels);
            break;
        case StepKind::FloatRun:
            float_run(operations, step.at, step.end);
            break;
    }
}

void Emitter::operation(const Operation& operation, Labels& labels, const Exits& exits, bool last,
                        RecursionGuard* guard, Cell offset) {
    const Word& word = operation.word;
    switch (word.kind) {
        case WordKind::Exit:
            if (last) break;
            if (exits.with_top != nullptr) {
                top_in_eax();
                jmp(*exits.with_top, T_NEAR);
            } else {
                flush();
                jmp(*exits.flushed, T_NEAR);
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
            execute();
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
                jmp(*exits.flushed, T_NEAR);
                after_jump();
            }
            break;
        case WordKind::Self:
            call_self(guard, offset);
            break;
        case WordKind::Catch:
            catch_in_line();
            break;
        case WordKind::LocalsOpen:
        case WordKind::LocalFetch:
        case WordKind::LocalStore:
            local_operation(operation);
            break;
        case WordKind::Native:
            call_native(word, offset);
            break;
        case WordKind::Copy: {
            if (cached_primitive(word)) break;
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
            push_constant(word.cfa + CREATE_BODY);
            break;
        case WordKind::Inline: {
            if (word.cfa == pick_cfa && pick_from_cache()) break;
            const auto body = read_body(words_, word.cfa + 4, words_.body_end(word.cfa));
            if (!body) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
            const bool executes = std::any_of(body->begin(), body->end(), [](const Operation& step) {
                return step.word.kind == WordKind::Execute;
            });
            expand(*body, executes);
            break;
        }
        case WordKind::DoesInline: {
            // The data address DODOES pushes, known, then the DOES> part.
            const auto does = words_.does_part(word.cfa);
            if (!does) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
            push_constant(word.cfa + CREATE_BODY);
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
// A program's word that EXECUTEs is expanded framed: a return cell on
// the return stack while it runs, as its threaded call pushes, so that
// the word it runs sees the stack threaded code has under its own return
// cell (one that drops that cell and returns, R> DROP, comes back past
// the expansion through the frame's record, as it would to the word's
// caller), and the depth is threaded code's.
void Emitter::expand(const Operations& body, bool framed) {
    bool returns_early = false;
    for (std::size_t i = 0; i + 1 < body.size(); ++i)
        if (body[i].word.kind == WordKind::Exit) returns_early = true;
    Label after, frame_record;
    if (framed) open_expansion_frame(frame_record);
    part(body, 0, body.size(), Exits{&after, nullptr, nullptr}, nullptr);
    if (returns_early || framed) flush();
    L(after);
    unreachable_ = false;
    if (framed) close_expansion_frame(frame_record);
}
