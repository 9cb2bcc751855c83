// The meanings the Forth standard gives the THROW codes -1 to -79, for
// the reports of an uncaught THROW.
#pragma once

// The meaning of code, or nullptr for a code the standard leaves open.
const char* standard_throw_meaning(int code);
