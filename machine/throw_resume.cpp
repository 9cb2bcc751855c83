// Finding THROW and resuming the machine in it. The handler never unwinds
// host code: it rewrites the interrupted context so that the kernel
// resumes the machine in machine_throw with a consistent data-stack
// pointer, return-stack pointer and IP, taken from the registers when the
// fault hit a routine that keeps them there, and from the record of the
// last recording routine otherwise.
#include "throw_resume.h"

#include <algorithm>
#include <string_view>

#include "faults.h"
#include "header.h"
#include "interrupt.h"
#include "mode_table.h"
#include "quit_body.h"
#include "throw_codes.h"

extern "C" {
void machine_throw();
void machine_restart();
}

namespace {

constexpr Cell kFlagDirection = 1u << 10;
// Cells left free at the top of a full return stack, so that THROW can run.
constexpr Cell kReturnStackHeadroom = 256;
// Room THROW needs on the data stack below a catch frame it resumes under.
constexpr Cell kDataStackHeadroom = 64 * 1024;

// The segment registers as the host set them up. Stray machine code can
// load others (a byte 07 is pop %es), after which every string instruction
// faults; resuming puts these back.
struct SegmentRegisters {
    Cell cs, ds, es, fs, gs, ss;
};
SegmentRegisters host_segments;

// The oldest visible THROW and the header made right after it (or 0 when
// it is the newest). The oldest one is the system's: a later word of that
// name may do anything, even return.
struct ThrowWord {
    Cell header = 0;
    Cell newer = 0;
};

// The oldest visible header of a name, and the header made right after it.
// Nothing is found in a list that has an implausible header.
ThrowWord find_oldest_visible(std::string_view name) {
    ThrowWord found;
    const bool sound = visit_visible_headers(name, [&](Cell header, Cell newer) {
        found = {header, newer};
        return true;
    });
    return sound ? found : ThrowWord{};
}

ThrowWord find_throw_word() { return find_oldest_visible("THROW"); }

// A catch frame on the return stack: the marker cell (the first body cell
// of EXCEPTION-MARKER, see CATCH) with the saved data-stack pointer above it.
struct CatchFrame {
    Cell marker_cell = 0;  // 0: no frame
    Cell saved_sp = 0;
};

// The newest frame at or above rp, as THROW's own search finds it.
CatchFrame newest_catch_frame(Cell rp) {
    const Cell marker_header = find_oldest_visible("EXCEPTION-MARKER").header;
    if (marker_header == 0) return {};
    const Cell marker = header_code_field(marker_header) + 4;
    for (Cell cell = std::max(rp, return_stack_start) & ~Cell{3}; cell + 8 <= return_stack_end; cell += 4) {
        const auto* cells = reinterpret_cast<const Cell*>(cell);
        if (cells[0] == marker) return {cell, cells[1]};
    }
    return {};
}

// The built-in QUIT's body, and the codewords of the words in it, lie in
// the data area, where a program that forgot the built-in words may have
// written over them. Its codeword is DOCOL, or the one a mode chose.
bool builtin_quit_damaged() {
    const auto* body = reinterpret_cast<const Cell*>(record_QUIT.cfa + 4);
    std::size_t i = 0;
    for (const WordRecord* word : kQuitBodyWords) {
        if (body[i++] != word->cfa) return true;
        if (*reinterpret_cast<const Cell*>(word->cfa) != reinterpret_cast<Cell>(word->codeword)) return true;
    }
    return body[i] != kQuitBranchBack ||
           *reinterpret_cast<const Cell*>(record_QUIT.cfa) != reinterpret_cast<Cell>(record_QUIT.codeword);
}

// THROW is running when IP or a return address lies in its body. The
// machine must already be consistent: its rp inside the return stack.
bool throw_is_running(const Machine& machine) {
    const ThrowWord word = find_throw_word();
    if (word.header == 0) return false;
    const Cell body = header_code_field(word.header) + 4;
    const Cell end = word.newer != 0 ? word.newer : var_DP;
    if (within(machine.ip, body, end)) return true;
    for (Cell cell = machine.rp; cell + 4 <= return_stack_end; cell += 4)
        if (within(*reinterpret_cast<const Cell*>(cell), body, end)) return true;
    return false;
}

// A mode's last resort (its row's restart hook, mode_table.h) takes what
// no catch frame can: THROW's body would search for one from rp up to R0
// (which mend_system_cells has put back) in vain, and then make the default
// mode's report. The default mode's THROW makes that report itself.
bool for_a_modes_last_resort(const Machine& machine) {
    return restart_routine != &builtin_restart && newest_catch_frame(machine.rp).marker_cell == 0;
}

// Routines in machine_code, and code words in the data area, keep the
// machine in its registers throughout. So does a jump to an address that
// holds no code (a codeword that is no code address: the fault is at the
// instruction fetch itself), since NEXT or EXECUTE has just left the
// machine as it was. In machine_saved and in host code the record is the
// machine.
bool keeps_machine_in_registers(Cell pc, bool fetch_fault) {
    return in_machine_code(pc) || in_data_area(pc) || fetch_fault;
}

// Make the machine one that THROW can run on: stacks inside their areas,
// room on the return stack. An overflowing stack loses only what lies
// past the newest catch frame, which THROW unwinds to anyway.
Machine made_consistent(Machine machine, int code) {
    const Cell s0 = machine_s0;
    const Cell r0 = return_stack_end;
    const Cell lowest_room = return_stack_start + kReturnStackHeadroom;
    if (code == kReturnStackOverflow) {
        // THROW enters its body without a return cell (machine_throw), so
        // a frame in the lowest cells can be its own starting point.
        const CatchFrame frame = newest_catch_frame(machine.rp);
        machine.rp = frame.marker_cell != 0 && frame.marker_cell < lowest_room ? frame.marker_cell : lowest_room;
    } else if (code == kReturnStackUnderflow || machine.rp > r0 || machine.rp < return_stack_start) {
        machine.rp = r0;
    } else if (machine.rp < lowest_room) {
        machine.rp = lowest_room;
    }
    const Cell lowest_sp = s0 - kDataStackReach + kDataStackHeadroom;
    if (code == kStackOverflow) {
        // THROW runs below the frame's saved pointer: the cells under the
        // frame stay as they were (uncaught, the stack is emptied).
        const CatchFrame frame = newest_catch_frame(machine.rp);
        const bool usable = frame.marker_cell != 0 && within(frame.saved_sp, lowest_sp, s0 + 1);
        machine.sp = usable ? frame.saved_sp : s0;
    } else if (machine.sp > s0 || machine.sp < s0 - kDataStackReach) {
        machine.sp = s0;
    }
    return machine;
}

// The cells every restart relies on: the stack bases and the input
// pointers. A program can have stored anything there; put back what no
// restart could get past (an input pointer outside the input buffer and
// the LOAD-ARG feed drops the input).
void mend_system_cells() {
    var_SZ = machine_s0;
    var_RZ = return_stack_end;
    const Cell buffer = reinterpret_cast<Cell>(keybuf);
    const auto in_input = [&](Cell pointer) {
        return within(pointer, buffer, buffer + INPUT_BUFFER_SIZE + 1) ||
               within(pointer, loadarg_feed, loadarg_feed_end + 1);
    };
    if (!in_input(var_CURRKEY) || !in_input(var_BUFFTOP)) var_CURRKEY = var_BUFFTOP = buffer;
}

}  // namespace

namespace {

// A string move (MOVSB, with or without REP) reads its source through
// ESI. The primitives that borrow ESI for one keep IP in EDX meanwhile
// (CMOVE, HEADER,), and so do the code words they were copied into.
bool at_string_move(Cell pc) {
    if (!within(pc, data_area_start, data_area_end - 1)) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pc);
    return bytes[0] == 0xA4 || (bytes[0] == 0xF3 && bytes[1] == 0xA4);
}

}  // namespace

Machine machine_in_registers(ucontext_t* context) {
    const bool ip_borrowed = at_string_move(context_register(context, REG_EIP));
    return {context_register(context, REG_ESP), context_register(context, REG_EBP),
            context_register(context, ip_borrowed ? REG_EDX : REG_ESI)};
}

Machine interrupted_machine(ucontext_t* context, bool fetch_fault) {
    if (keeps_machine_in_registers(context_register(context, REG_EIP), fetch_fault))
        return machine_in_registers(context);
    return {saved_sp, saved_rp, saved_ip};
}

void resume_with_throw(ucontext_t* context, Machine machine, int code) {
    mend_system_cells();
    drop_pending_interrupt();  // one exception at a time: a pending Ctrl-C goes
    machine = made_consistent(machine, code);
    const bool restart = throw_is_running(machine) || builtin_quit_damaged() || for_a_modes_last_resort(machine);
    context_register(context, REG_ESP) = machine.sp;
    context_register(context, REG_EBP) = machine.rp;
    context_register(context, REG_ESI) = machine.ip;
    context_register(context, REG_EAX) = static_cast<Cell>(code);
    context_register(context, REG_EIP) = reinterpret_cast<Cell>(restart ? &machine_restart : &machine_throw);
    context_register(context, REG_EFL) &= ~(kFlagTrap | kFlagDirection);
    context_register(context, REG_CS) = host_segments.cs;
    context_register(context, REG_DS) = host_segments.ds;
    context_register(context, REG_ES) = host_segments.es;
    context_register(context, REG_FS) = host_segments.fs;
    context_register(context, REG_GS) = host_segments.gs;
    context_register(context, REG_SS) = host_segments.ss;
}

void note_host_segments() {
    asm("mov %%cs, %0" : "=r"(host_segments.cs));
    asm("mov %%ds, %0" : "=r"(host_segments.ds));
    asm("mov %%es, %0" : "=r"(host_segments.es));
    asm("mov %%fs, %0" : "=r"(host_segments.fs));
    asm("mov %%gs, %0" : "=r"(host_segments.gs));
    asm("mov %%ss, %0" : "=r"(host_segments.ss));
}

// The CFA of the system's THROW (the oldest visible one), or 0 before the
// prelude defines it or when its codeword is no longer DOCOL.
extern "C" Cell throw_word_cfa() {
    const Cell header = find_throw_word().header;
    if (header == 0) return 0;
    const Cell cfa = header_code_field(header);
    return *reinterpret_cast<const Cell*>(cfa) == reinterpret_cast<Cell>(docol) ? cfa : 0;
}
