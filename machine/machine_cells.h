// The machine's own cells and symbols, defined by the assembler
// (machine/startup.S, machine/inner.S, interpreter/input.S ...), that C++
// reads or writes: declared here once for every file that needs them.
#pragma once

#include <cstdint>

using Cell = std::uint32_t;

extern "C" {
// System variables: the cells the words of these names push.
extern Cell var_DP;
extern Cell var_LATEST;
extern Cell var_BUILTIN;
extern Cell var_SZ;
extern Cell var_RZ;
extern Cell var_KEYFD;
extern Cell var_CURRKEY;
extern Cell var_BUFFTOP;
// The input buffer and the LOAD-ARG feed that follows the end of a file.
extern char keybuf[];
extern char loadarg_feed[];
extern char loadarg_feed_end[];
// The routines a codeword points at.
extern char docol[];
extern char dodoes[];
// The regions machine code lives in.
extern char __start_machine_code[];
extern char __stop_machine_code[];
extern char __start_machine_saved[];
extern char __stop_machine_saved[];
// The record SAVE_MACHINE and the SYSCALL words keep.
extern Cell saved_ip;
extern Cell saved_sp;
extern Cell saved_rp;
}

// The machine's memory seen from C++: a cell by its address, the address
// of a symbol, and whether an address lies in the machine's own code.
inline Cell& cell_at(Cell address) { return *reinterpret_cast<Cell*>(address); }
inline Cell address_of(const void* symbol) { return reinterpret_cast<Cell>(symbol); }
inline bool in_machine_code(Cell address) {
    return address >= address_of(__start_machine_code) && address < address_of(__stop_machine_code);
}
