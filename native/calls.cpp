// Calls and the way in and out of native code: the two ways in, the
// return cell pushed, the exit that tests the return record, the top cell
// handed over in EAX, and the records a call leaves for its return. These
// keep the return stack one IP-shaped cell per call, as threaded code has.
#include <cstring>
#include <vector>

#include "emitter.h"
#include "native_resume.h"

using Xbyak::Reg32;

namespace {

// The first code of a native word: pop %eax (the codeword's way in),
// then a short jump past the native callers' way in, pop %esi, which a
// CALL enters with the top cell already in EAX. With every cell in memory
// (the standard mode) the codeword's way in takes nothing.
void lay_down_way_ins(Xbyak::CodeGenerator& code, Xbyak::Label& native_way_in, bool cells_in_memory) {
    Xbyak::Label prologue;
    if (!cells_in_memory) code.pop(code.eax);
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

WayIns measure_way_ins(bool cells_in_memory) {
    static unsigned char buffer[16];
    Xbyak::CodeGenerator code(sizeof buffer, buffer);
    Xbyak::Label native_way_in;
    lay_down_way_ins(code, native_way_in, cells_in_memory);
    return WayIns{{code.getCode(), code.getCode() + code.getSize()},
                  static_cast<Cell>(native_way_in.getAddress() - code.getCode())};
}

const WayIns& way_ins(bool cells_in_memory) {
    static const WayIns with_top = measure_way_ins(false);
    static const WayIns in_memory = measure_way_ins(true);
    return cells_in_memory ? in_memory : with_top;
}

bool starts_with_way_ins(Cell entry, bool cells_in_memory) {
    const std::vector<unsigned char>& bytes = way_ins(cells_in_memory).bytes;
    return std::memcmp(reinterpret_cast<const void*>(entry), bytes.data(), bytes.size()) == 0;
}

// A layout trick, not an instruction laid down here: native.S places
// native_resume_top_cfa at an address whose low byte is 3D, the opcode of
// cmp $imm32, %eax, so that the return record after a CALL and the NOP
// after the record run as that one harmless instruction when the callee
// returns to the record's address.
constexpr unsigned char kCmpEaxImmediateOpcode = 0x3D;

}  // namespace

void Emitter::lay_down_entry() { lay_down_way_ins(*this, self_entry_, cells_in_memory_); }

// The return cell (ESI, the caller's IP or return record) on the return
// stack, as DOCOL pushes it.
void Emitter::push_frame() {
    to_return_stack({Item{false, 0, esi.getIdx()}}, {});
}

// A part that returns to the word's caller. It leaves with the top cell
// in EAX; the jumps to `exit` come with the cache flushed.
void Emitter::whole_part(const Operations& operations, std::size_t from, std::size_t to, bool native_callers_only,
                         RecursionGuard* guard) {
    if (cells_in_memory_) {
        whole_part_in_memory(operations, from, to);
        return;
    }
    Label exit, exit_with_top, exit_unframed;
    part(operations, from, to, Exits{&exit, &exit_with_top, &exit_unframed}, guard);
    top_in_eax();
    L(exit_with_top);
    way_point(Way::TopInEax);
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
        way_point(Way::Flushed);
        pop(eax);
        jmp(exit_with_top);
        return;
    }
    // EXIT and NEXT; to native code straight past its return record, the
    // top cell in EAX for a direct call's record, on the stack for others.
    Label pushed;
    mov(esi, ptr[ebp]);
    lea(ebp, ptr[ebp + 4]);
    L(exit_unframed);
    way_point(Way::TopInEax);
    // What follows hands EAX over as it is: it uses no cell of the cache.
    cache_.clear();
    registers_in_use(0);
    cmp(dword[esi], address_of(native_resume_top_cfa));
    jne(pushed);
    push(esi);
    ret();  // to where the CALL came from: the processor foresees it
    L(pushed);
    push(eax);
    return_past_record();
    L(exit);
    way_point(Way::Flushed);
    pop(eax);
    jmp(exit_with_top);
}

// The same with every cell in memory at the exit, and returns to native
// callers through their records of that kind (no recursion guard, nor a
// guarded copy: the guard tests the top cell in EAX).
void Emitter::whole_part_in_memory(const Operations& operations, std::size_t from, std::size_t to) {
    Label exit;
    part(operations, from, to, Exits{&exit, nullptr, nullptr}, nullptr);
    flush();
    L(exit);
    way_point(Way::Flushed);
    close_locals_frame();
    Label not_called;
    mov(esi, ptr[ebp]);
    lea(ebp, ptr[ebp + 4]);
    way_point(Way::Flushed);
    cmp(dword[esi], address_of(native_resume_in_memory_cfa));
    jne(not_called);
    push(esi);
    ret();  // to where the CALL came from: the processor foresees it
    L(not_called);
    return_past_record();
}

// The return with every cell in memory and the caller's IP in ESI: to
// native code straight past its return record, else NEXT.
void Emitter::return_past_record() {
    Label threaded_caller;
    cmp(dword[esi], address_of(&native_resume_cfa));
    jne(threaded_caller);
    add(esi, 4);
    jmp(esi);
    L(threaded_caller);
    lodsd();
    cannot_fault();  // NEXT: the codeword of the word the caller's IP holds
    jmp(ptr[eax]);
}

// The cache's cells on the stack but the top one, which goes to EAX; the
// cache is empty then.
void Emitter::top_in_eax(Cell offset) {
    fill(1);
    while (cache_.size() > 1) spill_deepest();
    const Item top = cache_.back();
    if (top.constant) mov(eax, top.value + offset);
    else if (offset != 0) lea(eax, ptr[Reg32(top.reg) + static_cast<int>(offset)]);
    else if (top.reg != eax.getIdx()) mov(eax, Reg32(top.reg));
    release(top);
    cache_.clear();
}

bool called_with_top(const Word& word, bool cells_in_memory) {
    if (cells_in_memory) return false;
    if (word.kind == WordKind::Self) return true;
    if (word.kind != WordKind::Native) return false;
    return starts_with_way_ins(*reinterpret_cast<const Cell*>(word.cfa), false);
}

bool Emitter::adds_to_top(const Word& word, Cell& offset) const {
    if (word.kind != WordKind::Copy || cache_.empty()) return false;
    const Item& top = cache_.back();
    if (adds_constant(word, offset)) return !top.constant;
    if (is(word, record_ADD) || is(word, record_SUB)) {
        if (!top.constant || cache_.size() < 2 || cache_[cache_.size() - 2].constant) return false;
        offset = is(word, record_ADD) ? top.value : Cell(0) - top.value;
        return true;
    }
    return false;
}

// The cache is the top cell, in EAX.
void Emitter::top_is_eax() {
    cache_.assign(1, Item{false, 0, eax.getIdx()});
    registers_in_use(1u << eax.getIdx());
}

// RECURSE: a CALL of the word's own way in for native callers, or, in a
// word with a guard, of the code past it when the guard's test fails.
void Emitter::call_self(RecursionGuard* guard, Cell offset) {
    if (guard != nullptr) {
        Label guard_holds;
        call_with_top(offset, [&] {
            guard_test(*guard, guard_holds);
            call(guard->entry);
        });
        L(guard_holds);
    } else {
        call_with_top(offset, [&] { call(self_entry_); });
    }
}

// A native word: a CALL of its way in for native callers, the top cell
// in EAX, when it has one; else a jump to its codeword after a flush.
void Emitter::call_native(const Word& word, Cell offset) {
    const Cell entry = *reinterpret_cast<const Cell*>(word.cfa);
    if (starts_with_way_ins(entry, cells_in_memory_)) {
        call_with_top(offset, [&] { call(reinterpret_cast<const void*>(entry + way_ins(cells_in_memory_).native_way_in)); });
    } else {
        flush();
        direct_call([&] { jmp(reinterpret_cast<const void*>(entry), T_NEAR); }, native_resume_cfa);
    }
}

// Run the word whose CFA is in EAX, as NEXT would.
void Emitter::through_threaded_code() {
    direct_call(
        [&] {
            cannot_fault();  // a word's codeword
            jmp(ptr[eax]);
        },
        native_resume_cfa);
}

void Emitter::open_expansion_frame(Label& record) {
    const Item cell{false, 0, allocate()};
    mov(Reg32(cell.reg), record);
    to_return_stack({cell}, {});
    release(cell);
}

void Emitter::close_expansion_frame(Label& record) {
    if ((address_of(native_resume_in_memory_cfa) & 0xFF) != kCmpEaxImmediateOpcode)
        throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    lea(ebp, ptr[ebp + 4]);
    L(record);
    dd(address_of(native_resume_in_memory_cfa));
    nop(1, false);
}

// Not through memory: the jump waits for the xt, and when the processor
// foresaw another word (a table of xts run in turn), the sooner the xt is
// there, the less a wrong guess costs.
void Emitter::execute() {
    if (cache_.empty()) {
        pop(eax);
    } else {
        const Item xt = pop_item();
        flush();
        value_to(eax.getIdx(), xt);
        release(xt);
    }
    through_threaded_code();
}

void Emitter::throw_unless_zero() {
    const Item code = pop_item();
    if (code.constant && code.value == 0) return;
    Label goes_on;
    if (!code.constant) {
        test(Reg32(code.reg), Reg32(code.reg));
        jz(goes_on, T_NEAR);
    }
    // The way to THROW leaves the cache as the way on has it.
    const CacheState way_on = cache_state();
    cache_.push_back(code);
    flush();
    mov(eax, throw_cfa);
    through_threaded_code();
    restore(way_on);
    L(goes_on);
    release(code);
}

template <typename Call>
void Emitter::call_with_top(Cell offset, Call call_instruction) {
    if (cells_in_memory_) {
        if ((address_of(native_resume_in_memory_cfa) & 0xFF) != kCmpEaxImmediateOpcode)
            throw Xbyak::Error(Xbyak::ERR_INTERNAL);
        flush();
        call_instruction();
        dd(address_of(native_resume_in_memory_cfa));
        nop(1, false);
        registers_in_use(0);
        return;
    }
    if ((address_of(native_resume_top_cfa) & 0xFF) != kCmpEaxImmediateOpcode) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    top_in_eax(offset);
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
