// The values the host helpers return in place of a count, as the standard
// library's words test for them.
#pragma once

constexpr int kEndOfFile = -1;
constexpr int kFailure = -2;
