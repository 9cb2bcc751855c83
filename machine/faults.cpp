// Fault recovery: a bad address, a division by zero, a stack running off
// its end or an illegal instruction becomes an ordinary THROW with the
// standard code, so CATCH sees it and an uncaught one leaves the session,
// its definitions and its settings as they were. Ctrl-C while Forth code
// runs becomes THROW -28 the same way.
//
// The handler runs on its own stack (the data stack is the process stack
// and may be what overflowed). It never unwinds host code: it rewrites the
// interrupted context so that the kernel resumes the machine in
// machine_throw with a consistent data-stack pointer, return-stack pointer
// and IP, taken from the registers when the fault hit a routine that keeps
// them there, and from the record of the last recording routine otherwise.
#include "faults.h"

#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <cstdio>
#include <cstring>
#include <iterator>

#include "header.h"
#include "memory.h"

extern "C" {
extern char __start_machine_code[];
extern char __stop_machine_code[];
extern char __start_machine_saved[];
extern char __stop_machine_saved[];
extern Cell saved_ip;
extern Cell saved_sp;
extern Cell saved_rp;
extern Cell var_LATEST;
extern Cell var_SZ;
extern Cell var_RZ;
extern Cell var_CURRKEY;
extern Cell var_BUFFTOP;
extern char keybuf[];
extern char loadarg_feed[];
extern char loadarg_feed_end[];
void machine_throw();
void machine_restart();
}

namespace {

// Standard throw codes.
constexpr int kStackOverflow = -3;
constexpr int kReturnStackOverflow = -5;
constexpr int kReturnStackUnderflow = -6;
constexpr int kDataAreaOverflow = -8;
constexpr int kInvalidAddress = -9;
constexpr int kDivisionByZero = -10;
constexpr int kResultOutOfRange = -11;
constexpr int kUnsupportedOperation = -21;
constexpr int kUserInterrupt = -28;

constexpr Cell kFlagTrap = 1u << 8;
constexpr Cell kPageFaultWrite = 1u << 1;  // in the page-fault error code
constexpr Cell kFlagDirection = 1u << 10;
// Cells left free at the top of a full return stack, so that THROW can run.
constexpr Cell kReturnStackHeadroom = 256;

alignas(16) unsigned char handler_stack[64 * 1024];

// The stack bases as start-up set them. The handler trusts these, not the
// variables S0 and R0, which a program can change.
Cell data_stack_base = 0;

// The segment registers as the host set them up. Stray machine code can
// load others (a byte 07 is pop %es), after which every string instruction
// faults; resuming puts these back.
struct SegmentRegisters {
    Cell cs, ds, es, fs, gs, ss;
};
SegmentRegisters host_segments;

SegmentRegisters current_segments() {
    SegmentRegisters segments{};
    asm("mov %%cs, %0" : "=r"(segments.cs));
    asm("mov %%ds, %0" : "=r"(segments.ds));
    asm("mov %%es, %0" : "=r"(segments.es));
    asm("mov %%fs, %0" : "=r"(segments.fs));
    asm("mov %%gs, %0" : "=r"(segments.gs));
    asm("mov %%ss, %0" : "=r"(segments.ss));
    return segments;
}

// Set by Ctrl-C until the interrupted code reaches the next NEXT.
volatile sig_atomic_t interrupt_pending = 0;
// Steps taken for the pending interrupt. A code word, or an internal
// routine, that loops without a NEXT is stopped after this many.
Cell interrupt_steps = 0;
constexpr Cell kStepsInCodeWord = 20000;
// Set while the console waits for a line: nothing runs that Ctrl-C could
// stop (on a terminal the line editor takes Ctrl-C itself meanwhile).
volatile sig_atomic_t console_waiting = 0;

struct Machine {
    Cell sp;
    Cell rp;
    Cell ip;
};

bool within(Cell address, Cell low, Cell high) { return address >= low && address < high; }
bool within(Cell address, const char* low, const char* high) {
    return within(address, reinterpret_cast<Cell>(low), reinterpret_cast<Cell>(high));
}

Cell& reg(ucontext_t* context, int index) {
    return reinterpret_cast<Cell&>(context->uc_mcontext.gregs[index]);
}

// Routines in machine_code, and code words in the data area, keep the
// machine in its registers throughout. So does a jump to an address that
// holds no code (a codeword that is no code address: the fault is at the
// instruction fetch itself), since NEXT or EXECUTE has just left the
// machine as it was. In machine_saved and in host code the record is the
// machine.
bool machine_in_registers(Cell pc, bool fetch_fault) {
    return within(pc, __start_machine_code, __stop_machine_code) ||
           within(pc, data_area_start, data_area_end) || fetch_fault;
}

// The oldest visible THROW and the header made right after it (or 0 when
// it is the newest). The oldest one is the system's: a later word of that
// name may do anything, even return.
struct ThrowWord {
    Cell header = 0;
    Cell newer = 0;
};

ThrowWord find_throw_word() {
    ThrowWord found;
    Cell newer = 0;
    for (Cell header = var_LATEST; header != 0; header = next_older_header(header)) {
        if (!plausible_header(header)) return {};
        if ((header_flags(header) & kHeaderHidden) == 0 && header_name(header) == "THROW") found = {header, newer};
        newer = header;
    }
    return found;
}

// The built-in QUIT's body, and the codewords of the words in it, lie in
// the data area, where a program that forgot the built-in words may have
// written over them.
bool builtin_quit_damaged() {
    const WordRecord* const body_words[] = {&record_RZ, &record_FETCH, &record_RSPSTORE, &record_INTERPRET,
                                            &record_BRANCH};
    const auto* body = reinterpret_cast<const Cell*>(record_QUIT.flags_or_cfa + 4);
    for (std::size_t i = 0; i < std::size(body_words); ++i) {
        const WordRecord& word = *body_words[i];
        if (body[i] != word.flags_or_cfa) return true;
        if (*reinterpret_cast<const Cell*>(word.flags_or_cfa) != reinterpret_cast<Cell>(word.codeword)) return true;
    }
    return body[5] != static_cast<Cell>(-8) ||
           *reinterpret_cast<const Cell*>(record_QUIT.flags_or_cfa) != reinterpret_cast<Cell>(docol);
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

Machine interrupted_machine(ucontext_t* context, bool fetch_fault) {
    const Cell pc = reg(context, REG_EIP);
    if (machine_in_registers(pc, fetch_fault))
        return {reg(context, REG_ESP), reg(context, REG_EBP), reg(context, REG_ESI)};
    return {saved_sp, saved_rp, saved_ip};
}

int code_for_address(Cell address, bool write) {
    const Cell s0 = data_stack_base;
    if (within(address, return_stack_start - kPageSize, return_stack_start)) return kReturnStackOverflow;
    if (within(address, return_stack_end, return_stack_end + kPageSize)) return kReturnStackUnderflow;
    if (within(address, data_area_end, data_area_end + kDataGuardSize))
        return write ? kDataAreaOverflow : kInvalidAddress;
    if (within(address, s0 - kDataStackReach - 16 * kPageSize, s0)) return kStackOverflow;
    return kInvalidAddress;
}

// A divide instruction faults both for a zero divisor and for a quotient
// that does not fit; the divisor register tells them apart.
int code_for_division(ucontext_t* context) {
    static const int register_of_rm[8] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                                          REG_ESP, REG_EBP, REG_ESI, REG_EDI};
    const auto* pc = reinterpret_cast<const unsigned char*>(reg(context, REG_EIP));
    const bool register_divisor = pc[0] == 0xF7 && (pc[1] & 0xC0) == 0xC0 && ((pc[1] >> 3) & 7) >= 6;
    if (register_divisor && reg(context, register_of_rm[pc[1] & 7]) != 0) return kResultOutOfRange;
    return kDivisionByZero;
}

// Make the machine one that THROW can run on: stacks inside their areas,
// room on the return stack.
Machine made_consistent(Machine machine, int code) {
    const Cell s0 = data_stack_base;
    const Cell r0 = return_stack_end;
    const Cell lowest_room = return_stack_start + kReturnStackHeadroom;
    if (code == kStackOverflow || machine.sp > s0 || machine.sp < s0 - kDataStackReach) machine.sp = s0;
    if (code == kReturnStackOverflow)
        machine.rp = lowest_room;  // the newest cells go; catch frames lie deeper
    else if (code == kReturnStackUnderflow || machine.rp > r0 || machine.rp < return_stack_start)
        machine.rp = r0;
    else if (machine.rp < lowest_room)
        machine.rp = lowest_room;
    return machine;
}

// The cells every restart relies on: the stack bases and the input
// pointers. A program can have stored anything there; put back what no
// restart could get past (an input pointer outside the input buffer and
// the LOAD-ARG feed drops the input).
void mend_system_cells() {
    var_SZ = data_stack_base;
    var_RZ = return_stack_end;
    const Cell buffer = reinterpret_cast<Cell>(keybuf);
    const auto in_input = [&](Cell pointer) {
        return within(pointer, buffer, buffer + INPUT_BUFFER_SIZE + 1) ||
               within(pointer, loadarg_feed, loadarg_feed_end + 1);
    };
    if (!in_input(var_CURRKEY) || !in_input(var_BUFFTOP)) var_CURRKEY = var_BUFFTOP = buffer;
}

void resume_with_throw(ucontext_t* context, Machine machine, int code) {
    mend_system_cells();
    interrupt_pending = 0;  // one exception at a time: a pending Ctrl-C goes
    machine = made_consistent(machine, code);
    const bool restart = throw_is_running(machine) || builtin_quit_damaged();
    reg(context, REG_ESP) = machine.sp;
    reg(context, REG_EBP) = machine.rp;
    reg(context, REG_ESI) = machine.ip;
    reg(context, REG_EAX) = static_cast<Cell>(code);
    reg(context, REG_EIP) = reinterpret_cast<Cell>(restart ? &machine_restart : &machine_throw);
    reg(context, REG_EFL) &= ~(kFlagTrap | kFlagDirection);
    reg(context, REG_CS) = host_segments.cs;
    reg(context, REG_DS) = host_segments.ds;
    reg(context, REG_ES) = host_segments.es;
    reg(context, REG_FS) = host_segments.fs;
    reg(context, REG_GS) = host_segments.gs;
    reg(context, REG_SS) = host_segments.ss;
}

// At the first byte of a NEXT (AD FF 20) in machine code the machine is
// between primitives: IP, both stacks and the direction flag are sound.
bool at_next(Cell pc) {
    const bool in_code = within(pc, __start_machine_code, __stop_machine_code) ||
                         within(pc, __start_machine_saved, __stop_machine_saved) ||
                         within(pc, data_area_start, data_area_end - 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pc);
    return in_code && bytes[0] == 0xAD && bytes[1] == 0xFF && bytes[2] == 0x20;
}

// Ctrl-C: step the interrupted code with the trap flag until its next NEXT.
// A host call in progress finishes first, since it runs to its return.
void on_interrupt(int, siginfo_t*, void* raw_context) {
    if (console_waiting) return;
    auto* context = static_cast<ucontext_t*>(raw_context);
    interrupt_pending = 1;
    interrupt_steps = 0;
    reg(context, REG_EFL) |= kFlagTrap;
}

// Returns true when the trap was one step of an interrupt, handled here.
bool stepped_for_interrupt(ucontext_t* context, const siginfo_t* info) {
    if (info->si_code != TRAP_TRACE) return false;
    if (!interrupt_pending) {
        reg(context, REG_EFL) &= ~kFlagTrap;  // the interrupt was cancelled
        return true;
    }
    const Cell pc = reg(context, REG_EIP);
    const bool stuck = ++interrupt_steps > kStepsInCodeWord;
    if (at_next(pc) || (stuck && within(pc, data_area_start, data_area_end))) {
        resume_with_throw(context, {reg(context, REG_ESP), reg(context, REG_EBP), reg(context, REG_ESI)},
                          kUserInterrupt);
    } else if (stuck && within(pc, __start_machine_saved, __stop_machine_saved)) {
        // a search through a dictionary whose links run in a circle
        resume_with_throw(context, {saved_sp, saved_rp, saved_ip}, kUserInterrupt);
    }
    return true;
}

void on_fault(int signal_number, siginfo_t* info, void* raw_context) {
    auto* context = static_cast<ucontext_t*>(raw_context);
    if (signal_number == SIGTRAP && stepped_for_interrupt(context, info)) return;
    int code = kInvalidAddress;
    bool fetch_fault = false;
    switch (signal_number) {
        case SIGSEGV:
        case SIGBUS:
            code = code_for_address(reinterpret_cast<Cell>(info->si_addr), reg(context, REG_ERR) & kPageFaultWrite);
            fetch_fault = reinterpret_cast<Cell>(info->si_addr) == reg(context, REG_EIP);
            break;
        case SIGFPE:
            code = code_for_division(context);
            break;
        case SIGILL:
        case SIGTRAP:
            code = kUnsupportedOperation;
            break;
        default:
            break;
    }
    resume_with_throw(context, interrupted_machine(context, fetch_fault), code);
}

constexpr int kHandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGINT};

// Each handler runs with the others' signals blocked: a Ctrl-C must never
// set the trap flag in a handler's own code, where a step would arrive
// while SIGTRAP is blocked.
void handle(int signal_number, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int blocked : kHandledSignals) sigaddset(&action.sa_mask, blocked);
    sigaction(signal_number, &action, nullptr);
}

// Keep the growing data stack from running into other mappings: its
// overflow then always lands in the range code_for_address knows.
void reserve_data_stack_floor() {
    const Cell floor = (data_stack_base - kDataStackReach) & ~(kPageSize - 1);
    mmap(reinterpret_cast<void*>(floor), 16 * kPageSize, PROT_NONE,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
}

}  // namespace

extern "C" void install_fault_handlers() {
    data_stack_base = var_SZ;
    host_segments = current_segments();
    stack_t alternate;
    alternate.ss_sp = handler_stack;
    alternate.ss_size = sizeof handler_stack;
    alternate.ss_flags = 0;
    sigaltstack(&alternate, nullptr);
    reserve_data_stack_floor();
    for (int signal_number : kHandledSignals) handle(signal_number, signal_number == SIGINT ? on_interrupt : on_fault);
}

// The console is about to wait for a line: the machine is idle, so an
// interrupt that has not reached a NEXT yet has nothing left to stop.
extern "C" void console_wait_begins() {
    interrupt_pending = 0;
    console_waiting = 1;
}

extern "C" void console_wait_ends() { console_waiting = 0; }

// The CFA of the newest visible THROW, or 0 before the prelude defines it
// or when its codeword is no longer DOCOL.
extern "C" Cell throw_word_cfa() {
    const Cell header = find_throw_word().header;
    if (header == 0) return 0;
    const Cell cfa = header_code_field(header);
    return *reinterpret_cast<const Cell*>(cfa) == reinterpret_cast<Cell>(docol) ? cfa : 0;
}

// Before THROW exists the report is the one an uncaught THROW prints.
extern "C" void report_uncaught(int code) {
    std::printf("UNCAUGHT THROW %d \n", code);
    std::fflush(stdout);
}
