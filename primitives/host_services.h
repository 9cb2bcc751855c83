// The host services of host_services.cpp that C++ outside the SYSCALL
// words calls directly too (script mode's input).
#pragma once

#include <cstdint>

extern "C" {
int host_read(int fd, void* buffer, std::uint32_t count);
int host_close(int fd);
}
