// DISASM: a translated word's machine code, from its way in to the end of
// its block, written to a temporary file and shown by objdump, which
// reads it as raw i386 code at the address where it lies.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "header.h"
#include "word_table.h"

extern "C" char** environ;

namespace {


// The end of the word's block: the next newer header, or HERE.
Cell block_end(Cell cfa) {
    Cell newer = var_DP;
    for (Cell header = var_LATEST; header != 0 && plausible_header(header); header = next_older_header(header)) {
        if (header < cfa) return newer;
        newer = header;
    }
    return newer;
}

void say(const char* text) { (void)!write(1, text, std::char_traits<char>::length(text)); }

// objdump's listing without its head (the temporary file's name, the
// section), from the first instruction on.
void copy_listing(int from) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    const std::size_t head = text.find(">:\n");
    const std::size_t start = head == std::string::npos ? 0 : head + 3;
    (void)!write(1, text.data() + start, text.size() - start);
}

void show(Cell entry, Cell end) {
    char path[] = "/tmp/tarnwick-code-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return say("DISASM: no temporary file\n");
    const bool written = write(fd, reinterpret_cast<const void*>(entry), end - entry) == static_cast<ssize_t>(end - entry);
    close(fd);
    char vma[32];
    std::snprintf(vma, sizeof vma, "--adjust-vma=0x%x", entry);
    char objdump[] = "objdump", all[] = "-D", binary[] = "-b", format[] = "binary", machine[] = "-mi386";
    char* argv[] = {objdump, all, binary, format, machine, vma, path, nullptr};
    int listing[2];
    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    bool ran = false;
    if (written && pipe(listing) == 0) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, listing[1], 1);
        posix_spawn_file_actions_addclose(&actions, listing[0]);
        ran = posix_spawnp(&child, "objdump", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(listing[1]);
        if (ran) copy_listing(listing[0]);
        close(listing[0]);
        int status = 0;
        if (ran) waitpid(child, &status, 0);
        ran = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!ran) say("DISASM: objdump cannot be run\n");
    unlink(path);
}

}  // namespace

extern "C" {
// DISASM ( xt -- ) the machine code of a translated word, by objdump
Cell* native_disassemble(Cell* sp) {
    const Cell cfa = sp[0];
    const bool plausible = cfa % 4 == 0 && cfa >= data_area_start && cfa + 4 <= data_area_end;
    if (!plausible || native_block_body_end(cfa) == 0) {
        say("DISASM: not native code\n");
    } else {
        const Cell entry = cell_at(cfa);
        show(entry, block_end(cfa));
    }
    return sp + 1;
}
}
