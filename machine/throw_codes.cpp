// Sorting fault signals into throw codes: a bad address by where it lies,
// a divide fault by its divisor, an illegal instruction or a breakpoint
// byte as an unsupported operation.
#include "throw_codes.h"

#include "standard_stack.h"

namespace {

constexpr Cell kPageFaultWrite = 1u << 1;  // in the page-fault error code

int code_for_address(Cell address, bool write) {
    const Cell s0 = machine_s0;
    if (within(address, return_stack_start - kPageSize, return_stack_start)) return kReturnStackOverflow;
    if (within(address, return_stack_end, return_stack_end + kPageSize)) return kReturnStackUnderflow;
    if (within(address, data_area_end, data_area_end + kDataGuardSize))
        return write ? kDataAreaOverflow : kInvalidAddress;
    if (within(address, s0 - kDataStackReach - kDataStackFloorGuard, s0)) return kStackOverflow;
    return kInvalidAddress;
}

// A divide instruction faults both for a zero divisor and for a quotient
// that does not fit; the divisor register tells them apart.
int code_for_division(ucontext_t* context) {
    static const int register_of_rm[8] = {REG_EAX, REG_ECX, REG_EDX, REG_EBX,
                                          REG_ESP, REG_EBP, REG_ESI, REG_EDI};
    const auto* pc = reinterpret_cast<const unsigned char*>(context_register(context, REG_EIP));
    const bool register_divisor = pc[0] == 0xF7 && (pc[1] & 0xC0) == 0xC0 && ((pc[1] >> 3) & 7) >= 6;
    if (register_divisor && context_register(context, register_of_rm[pc[1] & 7]) != 0) return kResultOutOfRange;
    return kDivisionByZero;
}

bool is_address_fault(int signal_number) { return signal_number == SIGSEGV || signal_number == SIGBUS; }

}  // namespace

int throw_code_for_fault(int signal_number, const siginfo_t* info, ucontext_t* context) {
    if (is_address_fault(signal_number))
        return code_for_address(reinterpret_cast<Cell>(info->si_addr),
                                context_register(context, REG_ERR) & kPageFaultWrite);
    switch (signal_number) {
        case SIGFPE:
            return code_for_division(context);
        case SIGILL:
        case SIGTRAP:
            return kUnsupportedOperation;
        default:
            return kInvalidAddress;  // SIGABRT: the C library found its heap corrupted
    }
}

int standard_code_for_fault(int code, const siginfo_t* info, Cell rp) {
    constexpr Cell kReturnStackReach = 4 * 4;  // primitives read up to the third cell above rp (J)
    const Cell address = reinterpret_cast<Cell>(info->si_addr);
    if (code == kInvalidAddress && in_standard_stack_guard(address)) return kStackUnderflow;
    if (code != kReturnStackUnderflow) return code;
    return address >= rp && address - rp < kReturnStackReach ? code : kInvalidAddress;
}

bool is_fetch_fault(int signal_number, const siginfo_t* info, ucontext_t* context) {
    return is_address_fault(signal_number) &&
           reinterpret_cast<Cell>(info->si_addr) == context_register(context, REG_EIP);
}
