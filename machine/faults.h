// Fault recovery: faults become THROWs of the standard codes.
#pragma once

#include "word_record.h"

extern "C" {
// Installs the handlers, Ctrl-C's included; called once by the start
// routine, after S0 is set.
void install_fault_handlers();
// Used by machine_throw.
Cell throw_word_cfa();
void report_uncaught(int code);
}
