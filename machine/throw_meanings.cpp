// The standard's THROW code assignments, by code: entry i is code -(i+1).
// One table for every report that names a code: script mode's and the
// standard mode's (its file-operation service 11, which (MESSAGE) of
// standard/boot.fs asks).
#include "throw_meanings.h"

#include <iterator>

namespace {

// Turns a standard throw code into its text by position alone: code -1 reads entry 0, and the last
// entry, the 79th, answers to -79. Nothing but the order ties a text to its code, so a row added
// or dropped in the middle would shift the meaning of every code after it. New texts can only go
// at the end.
constexpr const char* kMeanings[] = {
    "ABORT",
    "ABORT\"",
    "Stack overflow",
    "Stack underflow",
    "Return stack overflow",
    "Return stack underflow",
    "Do-loops nested too deeply during execution",
    "Dictionary overflow",
    "Invalid memory address",
    "Division by zero",
    "Result out of range",
    "Argument type mismatch",
    "Undefined word",
    "Interpreting a compile-only word",
    "Invalid FORGET",
    "Attempt to use zero-length string as a name",
    "Pictured numeric output string overflow",
    "Parsed string overflow",
    "Definition name too long",
    "Write to a read-only location",
    "Unsupported operation",
    "Control structure mismatch",
    "Address alignment exception",
    "Invalid numeric argument",
    "Return stack imbalance",
    "Loop parameters unavailable",
    "Invalid recursion",
    "User interrupt",
    "Compiler nesting",
    "Obsolescent feature",
    ">BODY used on non-CREATEd definition",
    "Invalid name argument",
    "Block read exception",
    "Block write exception",
    "Invalid block number",
    "Invalid file position",
    "File I/O exception",
    "Non-existent file",
    "Unexpected end of file",
    "Invalid BASE for floating point conversion",
    "Loss of precision",
    "Floating-point divide by zero",
    "Floating-point result out of range",
    "Floating-point stack overflow",
    "Floating-point stack underflow",
    "Floating-point invalid argument",
    "Compilation word list deleted",
    "Invalid POSTPONE",
    "Search-order overflow",
    "Search-order underflow",
    "Compilation word list changed",
    "Control-flow stack overflow",
    "Exception stack overflow",
    "Floating-point underflow",
    "Floating-point unidentified fault",
    "QUIT",
    "Exception in sending or receiving a character",
    "[IF], [ELSE], or [THEN] exception",
    "ALLOCATE",
    "FREE",
    "RESIZE",
    "CLOSE-FILE",
    "CREATE-FILE",
    "DELETE-FILE",
    "FILE-POSITION",
    "FILE-SIZE",
    "FILE-STATUS",
    "FLUSH-FILE",
    "OPEN-FILE",
    "READ-FILE",
    "READ-LINE",
    "RENAME-FILE",
    "REPOSITION-FILE",
    "RESIZE-FILE",
    "WRITE-FILE",
    "WRITE-LINE",
    "Malformed xchar",
    "SUBSTITUTE",
    "REPLACES",
};

}  // namespace

// Gives null for a code outside the table, which a caller has to check before printing. The texts
// are string literals, so they stay valid for the whole run and are not to be freed.
const char* standard_throw_meaning(int code) {
    // Zero and positive codes have no entry; -79 passes and -80 does not. Testing the range first
    // also keeps the negation below from overflowing on the smallest int.
    if (code >= 0 || code < -static_cast<int>(std::size(kMeanings))) return nullptr;
    // For -4 the index is 3, "Stack underflow", in step with THROW_STACK_UNDERFLOW.
    return kMeanings[-code - 1];
}
