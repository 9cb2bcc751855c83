// The prelude's CATCH in line: the frame it builds on the return stack
// (prelude/06-exceptions.fs) laid down by the code itself, the caught
// word run through its codeword. Both ways out are the threaded ones: the
// caught word's return runs EXIT, which takes the frame's marker and runs
// EXCEPTION-MARKER's body, which leaves 0 and returns; THROW unwinds to
// the frame and returns past it. Each return comes to the call's return
// record, right after the jump, as from any threaded callee.
#include "emitter.h"

using Xbyak::Reg32;

extern "C" {
extern Cell native_resume_cfa;
}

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
    // EXECUTE, with CATCH's own EXIT as the caught word's return.
    pop(eax);
    mov(esi, address_of(&record_EXIT.cfa));
    cannot_fault();  // a word's codeword
    jmp(ptr[eax]);
    while (here() % 4 != 0) int3();  // never run: the record is on a cell
    L(record);
    dd(address_of(&native_resume_cfa));
}
