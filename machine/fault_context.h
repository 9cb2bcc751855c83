// What every part of fault recovery reads from an interrupted context:
// the machine's three registers, the regions machine code lives in, and
// the register slots of the saved context.
#pragma once

#include <signal.h>
#include <ucontext.h>

#include "memory.h"

// The threaded-code machine: data-stack pointer, return-stack pointer, IP.
struct Machine {
    Cell sp;
    Cell rp;
    Cell ip;
};

inline bool within(Cell address, Cell low, Cell high) { return address >= low && address < high; }
inline bool within(Cell address, const char* low, const char* high) {
    return within(address, reinterpret_cast<Cell>(low), reinterpret_cast<Cell>(high));
}

inline Cell& context_register(ucontext_t* context, int index) {
    return reinterpret_cast<Cell&>(context->uc_mcontext.gregs[index]);
}

inline bool in_machine_saved(Cell pc) { return within(pc, __start_machine_saved, __stop_machine_saved); }
inline bool in_data_area(Cell pc) { return within(pc, data_area_start, data_area_end); }

constexpr Cell kFlagTrap = 1u << 8;
