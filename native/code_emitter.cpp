// The code generator: each operation of a threaded body becomes i386 code.
//
// Entry (the codeword): push the caller's IP, as DOCOL does. Exit: pop it
// and NEXT, as EXIT does. A call leaves a return record on the return
// stack (see native.S); the record cell follows the jump in the code.
#include "code_emitter.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "emitter.h"

using Xbyak::Reg32;

extern "C" {
extern Cell native_resume_cfa;
// Not a Cell: its address ends in the byte 3D (native.S), not on a cell.
extern char native_resume_top_cfa[];
}

namespace {

Cell address_of(const void* p) { return reinterpret_cast<Cell>(p); }

// The first code of a native word: pop %eax (the codeword's way in),
// then a short jump past the native callers' way in, pop %esi, which a
// CALL enters with the top cell already in EAX.
void lay_down_way_ins(Xbyak::CodeGenerator& code, Xbyak::Label& native_way_in) {
    Xbyak::Label prologue;
    code.pop(code.eax);
    code.jmp(prologue, Xbyak::CodeGenerator::T_SHORT);
    code.L(native_way_in);
    code.pop(code.esi);
    code.L(prologue);
}

// Those bytes as laid down once, and where the native callers' way in
// starts among them: a word whose code starts with them takes the top
// cell in EAX from a CALL.
struct WayIns {
    std::vector<unsigned char> bytes;
    Cell native_way_in;
};

const WayIns& way_ins() {
    static const WayIns measured = [] {
        static unsigned char buffer[16];
        Xbyak::CodeGenerator code(sizeof buffer, buffer);
        Xbyak::Label native_way_in;
        lay_down_way_ins(code, native_way_in);
        return WayIns{{code.getCode(), code.getCode() + code.getSize()},
                      static_cast<Cell>(native_way_in.getAddress() - code.getCode())};
    }();
    return measured;
}

bool starts_with_way_ins(Cell entry) {
    const std::vector<unsigned char>& bytes = way_ins().bytes;
    return std::memcmp(reinterpret_cast<const void*>(entry), bytes.data(), bytes.size()) == 0;
}

// A layout trick, not an instruction laid down here: native.S places
// native_resume_top_cfa at an address whose low byte is 3D, the opcode of
// cmp $imm32, %eax, so that the return record after a CALL and the NOP
// after the record run as that one harmless instruction when the callee
// returns to the record's address.
constexpr unsigned char kCmpEaxImmediateOpcode = 0x3D;

bool has_destination(WordKind kind) {
    return kind == WordKind::Branch || kind == WordKind::ZeroBranch || kind == WordKind::Loop ||
           kind == WordKind::PlusLoop;
}

}  // namespace

NativeBlock Emitter::word(Cell body_end, const Operations& operations) {
    std::size_t does_at = operations.size();
    for (std::size_t i = 0; i < operations.size(); ++i)
        if (operations[i].word.kind == WordKind::Does) does_at = i;
    if (does_at < operations.size()) {
        // The does-cell's target: a cell holding the address of a codeword
        // cell that points at the DOES> part's code.
        does_ip_ = here();
        dd(does_ip_ + 4);
        dd(0);
    }
    dd(kNativeMark);
    dd(body_end);
    // The codeword's way in takes the top cell to EAX. Native callers
    // come in with a CALL (kNativeWayIn), the cell already there: the
    // return address it pushed is the return record.
    const Cell entry = here();
    lay_down_way_ins(*this, self_entry_);
    top_is_eax();
    mark_point();
    const std::size_t first_end = does_at < operations.size() ? does_at + 1 : operations.size();
    frame_before_ = deferred_frame(operations, first_end);
    if (frame_before_ != 0) {
        const std::size_t comparison_at = frame_before_ - 3;
        guard_comparison_ = operations[comparison_at].word;
        guard_value_ = comparison_at == 2 ? operations[1].value : 0;
    }
    frame_ops_ = &operations;
    framed_ = false;
    guarded_copy_ = frame_before_ != 0 && does_at == operations.size();
    if (frame_before_ == 0) push_frame();
    whole_part(operations, 0, first_end, false);
    if (guarded_copy_) {
        // The copy for RECURSE past the guard: its callers are the calls of
        // the copies, native ones, so its exit returns to them without a test.
        L(guarded_entry_);
        pop(esi);
        top_is_eax();
        mark_point();
        push_frame();
        whole_part(operations, frame_before_, first_end, true);
    }
    if (does_at < operations.size()) {
        align(4);
        const Cell does_code = here();
        std::memcpy(reinterpret_cast<void*>(does_ip_ + 4), &does_code, sizeof does_code);
        whole_part(operations, does_at + 1, operations.size(), false);
    }
    if (hasUndefinedLabel()) throw Xbyak::Error(Xbyak::ERR_LABEL_IS_NOT_FOUND);
    return {entry, (here() + 3) & ~Cell{3}, std::move(points_)};
}

// Where the return cell is pushed in a word that starts DUP [x]
// comparison IF EXIT THEN: the index of the operation after THEN; 0 (at
// once) for any other word.
std::size_t Emitter::deferred_frame(const Operations& operations, std::size_t first_end) const {
    std::size_t k = 1;
    if (first_end < 5 || operations[0].word.kind != WordKind::Copy || operations[0].word.cfa != record_DUP.flags_or_cfa)
        return 0;
    if (operations[k].word.kind == WordKind::Literal) ++k;
    if (k + 3 >= first_end || comparison_operands(operations[k].word) != static_cast<int>(k)) return 0;
    const Operation& zero_branch = operations[k + 1];
    if (zero_branch.word.kind != WordKind::ZeroBranch || operations[k + 2].word.kind != WordKind::Exit ||
        zero_branch.target != operations[k + 3].at)
        return 0;
    // Nothing else jumps into those operations or to the THEN.
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (i == k + 1 || !has_destination(operations[i].word.kind)) continue;
        for (std::size_t j = 0; j <= k + 3; ++j)
            if (operations[i].target == operations[j].at) return 0;
    }
    return k + 3;
}

// The return cell (ESI, the caller's IP or return record) on the return
// stack, as DOCOL pushes it.
void Emitter::push_frame() {
    lea(ebp, ptr[ebp - 4]);
    mark_point();
    mov(ptr[ebp], esi);
    framed_ = true;
}

// A part that returns to the word's caller. It leaves with the top cell
// in EAX; the jumps to `exit` come with the cache flushed.
void Emitter::whole_part(const Operations& operations, std::size_t from, std::size_t to,
                         bool native_callers_only) {
    Label exit, exit_with_top, exit_unframed;
    exit_with_top_ = &exit_with_top;
    exit_unframed_ = &exit_unframed;
    part(operations, from, to, exit);
    exit_with_top_ = exit_unframed_ = nullptr;
    if (!framed_) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    top_in_eax();
    L(exit_with_top);
    top_is_eax();
    mark_point();
    if (native_callers_only) {
        cache_.clear();
        registers_in_use(0);
        push(dword[ebp]);
        lea(ebp, ptr[ebp + 4]);
        ret();
        L(exit_unframed);
        push(esi);
        ret();
        L(exit);
        mark_point();
        pop(eax);
        jmp(exit_with_top);
        return;
    }
    // EXIT and NEXT; to native code straight past its return record, the
    // top cell in EAX for a direct call's record, on the stack for others.
    Label pushed, threaded_caller;
    mov(esi, ptr[ebp]);
    lea(ebp, ptr[ebp + 4]);
    L(exit_unframed);
    mark_point();
    cache_.clear();
    registers_in_use(0);
    cmp(dword[esi], address_of(native_resume_top_cfa));
    jne(pushed);
    push(esi);
    ret();  // to where the CALL came from: the processor foresees it
    L(pushed);
    push(eax);
    cmp(dword[esi], address_of(&native_resume_cfa));
    jne(threaded_caller);
    add(esi, 4);
    jmp(esi);
    L(threaded_caller);
    lodsd();
    jmp(ptr[eax]);
    L(exit);
    mark_point();
    pop(eax);
    jmp(exit_with_top);
}

// The cache's cells on the stack but the top one, which goes to EAX; the
// cache is empty then.
void Emitter::top_in_eax() {
    const Cell offset = top_offset_;
    top_offset_ = 0;
    fill(1);
    while (cache_.size() > 1) spill_deepest();
    const Item top = cache_.back();
    if (top.constant) mov(eax, top.value + offset);
    else if (offset != 0) lea(eax, ptr[Reg32(top.reg) + static_cast<int>(offset)]);
    else if (top.reg != eax.getIdx()) mov(eax, Reg32(top.reg));
    release(top);
    cache_.clear();
}

bool Emitter::called_with_top(const Word& word) const {
    if (word.kind == WordKind::Self) return true;
    if (word.kind != WordKind::Native) return false;
    return starts_with_way_ins(*reinterpret_cast<const Cell*>(word.cfa));
}

bool Emitter::adds_to_top(const Word& word, Cell& offset) const {
    if (word.kind != WordKind::Copy || cache_.empty()) return false;
    const Item& top = cache_.back();
    const auto is = [&](const WordRecord& record) { return word.cfa == record.flags_or_cfa; };
    if (is(record_INCR) || is(record_DECR) || is(record_INCR4) || is(record_DECR4)) {
        if (top.constant) return false;
        offset = is(record_INCR) ? 1 : is(record_DECR) ? Cell(-1) : is(record_INCR4) ? 4 : Cell(-4);
        return true;
    }
    if (is(record_ADD) || is(record_SUB)) {
        if (!top.constant || cache_.size() < 2 || cache_[cache_.size() - 2].constant) return false;
        offset = is(record_ADD) ? top.value : Cell(0) - top.value;
        return true;
    }
    return false;
}

// The cache is the top cell, in EAX.
void Emitter::top_is_eax() {
    cache_.assign(1, Item{false, 0, eax.getIdx()});
    registers_in_use(1u << eax.getIdx());
}

void Emitter::part(const Operations& operations, std::size_t from, std::size_t to, Label& exit) {
    Labels labels;
    std::unordered_set<Cell> targets;
    std::unordered_map<Cell, int> jumps_to;
    for (std::size_t i = from; i < to; ++i) {
        if (has_destination(operations[i].word.kind)) {
            targets.insert(operations[i].target);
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
            at_target(target, target.known ? 0 : loop_reach(operations, i, to));
            L(target.label);
        }
        mark_point();
        std::size_t loop_at = 0;
        if (operation.word.kind == WordKind::Copy && operation.word.cfa == record_PAREN_DO.flags_or_cfa &&
            register_loop(operations, i, to, targets, loop_at)) {
            i = loop_at;
            continue;
        }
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

// How many cells below its head a loop's body reaches, at most three, as
// far as its straight stretch of known effects tells (both ways of an IF
// counted in turn: an estimate, for the cells the head keeps in registers).
std::size_t Emitter::loop_reach(const Operations& operations, std::size_t head, std::size_t to) const {
    std::size_t back = head;
    for (std::size_t i = head; i < to; ++i)
        if (has_destination(operations[i].word.kind) && operations[i].target == operations[head].at) back = i;
    int depth = 0, lowest = 0;
    for (std::size_t i = head; i < back; ++i) {
        const Word& word = operations[i].word;
        StackEffect effect{0, 0};
        if (word.kind == WordKind::Literal || word.kind == WordKind::Created || word.kind == WordKind::Constant)
            effect = {0, 1};
        else if (word.kind == WordKind::ZeroBranch)
            effect = {1, 0};
        else if (word.kind == WordKind::Branch)
            continue;
        else if (word.kind != WordKind::Copy || !cached_effect(word, effect))
            break;
        depth -= effect.taken;
        lowest = std::min(lowest, depth);
        depth += effect.left;
    }
    constexpr int kReachAtMost = 3;
    return static_cast<std::size_t>(std::min(-lowest, kReachAtMost));
}

void Emitter::mark_point() { mark_point(cache_, 0); }

void Emitter::mark_point(const std::vector<Item>& cells, std::size_t operands) {
    std::vector<CachedCell> cached;
    for (const Item& item : cells) cached.push_back({item.constant, item.constant ? item.value : Cell(item.reg)});
    points_.add(here(), cached, static_cast<std::uint32_t>(operands));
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
            flush();
            mov(eax, ptr[address_of(&var_LATEST)]);
            movzx(ecx, byte[eax + 4]);
            and_(ecx, 31);
            lea(eax, ptr[eax + ecx + 8]);
            and_(eax, -4);
            mov(dword[eax + 4], does_ip_);
            if (!last) {
                jmp(exit, T_NEAR);
                after_jump();
            }
            break;
        case WordKind::Self:
            if (frame_before_ != 0) {
                Label guard_holds;
                call_with_top([&] {
                    guard_test(guard_holds);
                    call(guarded_entry_);
                });
                L(guard_holds);
            } else {
                call_with_top([&] { call(self_entry_); });
            }
            break;
        case WordKind::Native: {
            const Cell entry = *reinterpret_cast<const Cell*>(word.cfa);
            if (starts_with_way_ins(entry)) {
                call_with_top([&] { call(reinterpret_cast<const void*>(entry + way_ins().native_way_in)); });
            } else {
                flush();
                direct_call([&] { jmp(reinterpret_cast<const void*>(entry), T_NEAR); }, native_resume_cfa);
            }
            break;
        }
        case WordKind::Copy: {
            const bool fuse = next != nullptr && !next_is_target && next->word.kind == WordKind::ZeroBranch;
            Target* branch_if_false = fuse ? &labels[next->target] : nullptr;
            fused_ = false;
            if (cached_primitive(word, branch_if_false)) {
                next_done = fused_;
                break;
            }
            flush();
            const auto* code = reinterpret_cast<const unsigned char*>(*reinterpret_cast<const Cell*>(word.cfa));
            const std::size_t length = WordTable::copy_length(word.cfa);
            for (std::size_t i = 0; i < length; ++i) db(code[i]);
            break;
        }
        case WordKind::Constant: {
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
            bool returns_early = false;
            for (std::size_t i = 0; i + 1 < body->size(); ++i)
                if ((*body)[i].word.kind == WordKind::Exit) returns_early = true;
            Label after;
            Label* const word_exit = exit_with_top_;
            exit_with_top_ = nullptr;
            part(*body, 0, body->size(), after);
            exit_with_top_ = word_exit;
            if (returns_early) flush();
            L(after);
            unreachable_ = false;
            break;
        }
        case WordKind::Threaded:
            flush();
            mov(eax, word.cfa);
            through_threaded_code();
            break;
    }
}

// (LOOP), (+LOOP) and (+LOOP-STD): step the index on the return stack,
// as the primitives do, and go back while the loop goes on.
void Emitter::loop_step(const Operation& operation, Labels& labels) {
    Label& body = labels[operation.target].label;
    if (operation.word.kind == WordKind::Loop) {
        // The cells the head keeps stay in their registers; the index
        // goes through another (there is one: the head keeps three).
        to_target(labels[operation.target]);
        const Reg32 index(allocate());
        mov(index, ptr[ebp]);
        inc(index);
        mov(ptr[ebp], index);
        cmp(index, ptr[ebp + 4]);
        free_registers_ |= 1u << index.getIdx();
        jne(body, T_NEAR);
        lea(ebp, ptr[ebp + 8]);
        return;
    }
    const Item step = pop_item();
    flush();
    if (step.constant) mov(ecx, step.value);
    else if (step.reg != ecx.getIdx()) mov(ecx, Xbyak::Reg32(step.reg));
    release(step);
    Label done;
    mov(eax, ptr[ebp]);
    sub(eax, ptr[ebp + 4]);
    if (operation.word.cfa == record_PAREN_PLUSLOOP_STD.flags_or_cfa) {
        // index-limit moved by 2^31 overflows exactly at the crossing
        add(eax, 0x80000000);
        add(eax, ecx);
        jo(done, T_NEAR);
    } else {
        lea(edx, ptr[eax + ecx]);
        xor_(eax, edx);
        js(done, T_NEAR);
    }
    add(ptr[ebp], ecx);
    jmp(body, T_NEAR);
    L(done);
    lea(ebp, ptr[ebp + 8]);
}

// Run the word whose CFA is in EAX, as NEXT would.
void Emitter::through_threaded_code() {
    direct_call([&] { jmp(ptr[eax]); }, native_resume_cfa);
}

template <typename Call>
void Emitter::call_with_top(Call call_instruction) {
    if ((address_of(native_resume_top_cfa) & 0xFF) != kCmpEaxImmediateOpcode) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    top_in_eax();
    call_instruction();
    dd(address_of(native_resume_top_cfa));
    nop(1, false);
    top_is_eax();
}

// A jump that leaves the return record in ESI for the callee.
template <typename Jump>
void Emitter::direct_call(Jump jump, const Cell& record_cfa) {
    Label record;
    mov(esi, record);
    jump();
    while (here() % 4 != 0) int3();  // never run: the record is on a cell
    L(record);
    dd(address_of(&record_cfa));
}

std::optional<NativeBlock> emit_native_block(const WordTable& words, Cell body_end, const Operations& operations,
                                             Cell limit) {
    if (body_end >= limit) return std::nullopt;
    try {
        Emitter emitter(words, body_end, limit - body_end);
        return emitter.word(body_end, operations);
    } catch (const Xbyak::Error&) {
        return std::nullopt;
    }
}
