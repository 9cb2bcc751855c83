// The standard throw codes faults become, and the sorting of a fault
// signal into one of them.
#pragma once

#include "fault_context.h"
#include "throw_code_values.h"

constexpr int kStackOverflow = THROW_STACK_OVERFLOW;
constexpr int kStackUnderflow = THROW_STACK_UNDERFLOW;
constexpr int kReturnStackOverflow = THROW_RETURN_STACK_OVERFLOW;
constexpr int kReturnStackUnderflow = THROW_RETURN_STACK_UNDERFLOW;
constexpr int kDataAreaOverflow = THROW_DATA_AREA_OVERFLOW;
constexpr int kInvalidAddress = THROW_INVALID_ADDRESS;
constexpr int kDivisionByZero = THROW_DIVISION_BY_ZERO;
constexpr int kResultOutOfRange = THROW_RESULT_OUT_OF_RANGE;
constexpr int kUnsupportedOperation = THROW_UNSUPPORTED_OPERATION;
constexpr int kUserInterrupt = THROW_USER_INTERRUPT;

// The code for a fault signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGABRT) met at the context's instruction.
int throw_code_for_fault(int signal_number, const siginfo_t* info, ucontext_t* context);

// The standard mode's code for the same fault: an access to the page
// above the return stack is an underflow only when it is the return
// stack's own, near the return-stack pointer rp (R>, EXIT, 2R> on too few
// cells); any other, such as R0 @ @, is an invalid address, and the
// return stack, with the catch frames on it, stays. An access right above
// the data stack's base is an underflow (standard_stack.h).
int standard_code_for_fault(int code, const siginfo_t* info, Cell rp);

// True when the fault is the fetch of the instruction itself: a jump to
// an address that holds no code.
bool is_fetch_fault(int signal_number, const siginfo_t* info, ucontext_t* context);
