// The profiler (profiler.h). A SIGPROF timer ticks every millisecond of
// CPU time the process uses (or at the kernel's coarser tick); the handler notes the address the program is
// at: the instruction itself when it lies in the data area (native code,
// code words), else the threaded IP of the interrupted machine (in a
// primitive, in host code called from a word), less one cell, so that it
// lies in the body of the word running. The handler only counts the
// address in a fixed table; at exit each address is given to the word
// whose definition holds it (the newest header below it), which also
// holds the native code it was translated to, and the words are printed
// by their share of the samples.
#include "profiler.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fault_context.h"
#include "header.h"
#include "throw_resume.h"

namespace {

constexpr long kIntervalMicroseconds = 1000;
constexpr std::size_t kSlots = 1 << 16;  // distinct addresses, a power of two
constexpr std::size_t kProbes = 32;
constexpr std::size_t kWordsShown = 15;

struct Slot {
    Cell address;
    std::uint32_t count;
};

// Allocated by the switch only: a static table would cost every run its
// address space.
Slot* slots = nullptr;
std::uint32_t unplaced = 0;  // samples with no room left in the table
std::uint32_t outside = 0;   // samples where no word was running

std::size_t slot_of(Cell address) { return ((address >> 2) * 2654435761u) & (kSlots - 1); }

void count(Cell address) {
    for (std::size_t i = 0, slot = slot_of(address); i < kProbes; ++i, slot = (slot + 1) & (kSlots - 1)) {
        if (slots[slot].address == address || slots[slot].count == 0) {
            slots[slot].address = address;
            ++slots[slot].count;
            return;
        }
    }
    ++unplaced;
}

void on_tick(int, siginfo_t*, void* raw_context) {
    auto* context = static_cast<ucontext_t*>(raw_context);
    const Cell pc = context_register(context, REG_EIP);
    const Cell address = in_data_area(pc) ? pc : interrupted_machine(context, false).ip - 4;
    if (in_data_area(address)) count(address);
    else ++outside;
}

// The header whose definition holds address, or 0.
Cell word_holding(Cell address) {
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header))
        if (address >= header) return header;
    return 0;
}

void stop_timer() {
    itimerval off{};
    setitimer(ITIMER_PROF, &off, nullptr);
}

void report() {
    stop_timer();
    std::unordered_map<Cell, std::uint64_t> per_word;
    std::uint64_t total = unplaced + outside;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const Slot& slot = slots[i];
        if (slot.count == 0) continue;
        per_word[word_holding(slot.address)] += slot.count;
        total += slot.count;
    }
    std::vector<std::pair<Cell, std::uint64_t>> words(per_word.begin(), per_word.end());
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const long milliseconds = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000 +
                              (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000;
    std::fprintf(stderr, "profile: %llu samples in %ld ms of CPU time\n", static_cast<unsigned long long>(total),
                 milliseconds);
    if (total == 0) return;
    const auto share = [&](std::uint64_t n) { return 100.0 * static_cast<double>(n) / static_cast<double>(total); };
    for (std::size_t i = 0; i < words.size() && i < kWordsShown; ++i) {
        const std::string_view name = words[i].first != 0 ? header_name(words[i].first) : "(no word)";
        std::fprintf(stderr, "%6.1f%%  %.*s\n", share(words[i].second), static_cast<int>(name.size()), name.data());
    }
    if (words.size() > kWordsShown) {
        std::uint64_t rest = 0;
        for (std::size_t i = kWordsShown; i < words.size(); ++i) rest += words[i].second;
        std::fprintf(stderr, "%6.1f%%  (%zu other words)\n", share(rest), words.size() - kWordsShown);
    }
    if (outside + unplaced != 0) std::fprintf(stderr, "%6.1f%%  (outside any word)\n", share(outside + unplaced));
}

}  // namespace

void start_profiling() {
    slots = static_cast<Slot*>(std::calloc(kSlots, sizeof(Slot)));
    if (slots == nullptr) {
        std::fputs("tarnwick: no memory for --profile's samples\n", stderr);
        std::exit(1);
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = on_tick;
    // On the handlers' own stack: the data stack may be where the tick
    // lands. Host calls it interrupts go on.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    std::atexit(report);
    itimerval every{};
    every.it_interval.tv_usec = kIntervalMicroseconds;
    every.it_value.tv_usec = kIntervalMicroseconds;
    setitimer(ITIMER_PROF, &every, nullptr);
}
