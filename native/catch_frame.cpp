// The prelude's CATCH in line: the frame it builds on the return stack
// (prelude/06-exceptions.fs) laid down by the code itself, the caught
// word run through its codeword. THROW unwinds to the frame and returns
// past it, to the frame's return record, as to any threaded caller; the
// caught word's own return comes to a record of its own, whose code drops
// the frame and pushes 0, what CATCH's EXIT and EXCEPTION-MARKER's body
// do in threaded code.
#include "emitter.h"
#include "native_resume.h"

using Xbyak::Reg32;

void Emitter::catch_in_line() {
    // ( i*x xt -- j*x 0 | i*x n ): every cell in memory, the xt on top,
    // where it stays until the frame is built, as in threaded code.
    flush();
    Label record;
    const Reg32 stack(allocate());
    lea(stack, ptr[esp + 4]);  // DSP@ 4+: the stack without the xt
    mov(esi, record);
    // The return cell the call of CATCH pushes, then what CATCH pushes:
    // the stack pointer, and the marker on top; each written before the
    // return stack's pointer takes them, so that a THROW by Ctrl-C in
    // between never sees a frame half made.
    may_fault({}, [&] { mov(ptr[ebp - 4], esi); });
    may_fault({}, [&] { mov(ptr[ebp - 8], stack); });
    may_fault({}, [&] { mov(dword[ebp - 12], catch_marker); });
    lea(ebp, ptr[ebp - 12]);
    registers_.give_back(RegisterSet::bit(stack.getIdx()));
    // EXECUTE, with a return record of its own for the caught word: its
    // code does what CATCH's EXIT does then (the marker's body drops the
    // stack pointer, pushes 0, and returns to the record below).
    Label caught_word_returns, past;
    pop(eax);
    mov(esi, caught_word_returns);
    cannot_fault();  // a word's codeword
    jmp(ptr[eax]);
    while (here() % 4 != 0) int3();  // never run: the records are on cells
    L(caught_word_returns);
    dd(address_of(&native_resume_cfa));
    lea(ebp, ptr[ebp + 12]);
    push(0);
    jmp(past, T_SHORT);
    while (here() % 4 != 0) int3();
    L(record);  // THROW returns here, past the frame, with its code
    dd(address_of(&native_resume_cfa));
    L(past);
}
