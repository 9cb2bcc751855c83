// The primitive .S prints through the formatted print of the C library,
// flushing at once so its text keeps its place among EMIT and TELL output.
#include <cstdint>
#include <cstdio>

extern "C" void print_data_stack(std::uint32_t top, std::uint32_t base) {
    std::fputs("(", stdout);
    for (std::uint32_t cell = base - 4; cell >= top && cell < base; cell -= 4)
        std::printf(" %d", *reinterpret_cast<const std::int32_t*>(cell));
    std::fputs(" ) ", stdout);
    std::fflush(stdout);
}
