// The program's own file and notes (program_file.h).
#include "program_file.h"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

// Finds the build id in the program's own memory and reads named sections from its file on disk.
// The first walks the loaded note segments; the second goes through the section headers, with
// every access passing through read, so a file that could not be opened shows up as false and not
// as an error of its own.
extern "C" const Elf32_Ehdr __ehdr_start;  // the linker's: the program's own ELF header

// The notes of the loaded program, found through its program headers.
const Cell* program_build_id() {
    const auto* program = reinterpret_cast<const unsigned char*>(&__ehdr_start);
    const auto* segments = reinterpret_cast<const Elf32_Phdr*>(program + __ehdr_start.e_phoff);
    for (int i = 0; i < __ehdr_start.e_phnum; ++i) {
        if (segments[i].p_type != PT_NOTE) continue;
        // The linked address is used as a pointer unchanged, so this relies on the program being
        // loaded where it was linked.
        const auto* note = reinterpret_cast<const unsigned char*>(segments[i].p_vaddr);
        const auto* end = note + segments[i].p_memsz;
        while (note + sizeof(Elf32_Nhdr) <= end) {
            const auto* header = reinterpret_cast<const Elf32_Nhdr*>(note);
            const unsigned char* name = note + sizeof(Elf32_Nhdr);
            // Name and description are each padded to 4 bytes: a size of 5 takes 8, while "GNU"
            // with its zero takes exactly 4.
            const unsigned char* description = name + ((header->n_namesz + 3) & ~3u);
            if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 &&
                header->n_descsz == kBuildIdCells * sizeof(Cell))
                return reinterpret_cast<const Cell*>(description);
            note = description + ((header->n_descsz + 3) & ~3u);
        }
    }
    return nullptr;
}

ProgramFile::ProgramFile() : descriptor_(open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {}

ProgramFile::~ProgramFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool ProgramFile::read(void* to, std::size_t bytes, Cell offset) const {
    // pread moves no file position, so reads may come in any order; a short read counts as
    // failure.
    return descriptor_ >= 0 && pread(descriptor_, to, bytes, offset) == static_cast<ssize_t>(bytes);
}

// Through the section headers and their names' table.
bool ProgramFile::section(std::string_view wanted, Cell& offset, Cell& size) const {
    Elf32_Ehdr program;
    if (!read(&program, sizeof program, 0) || program.e_shentsize != sizeof(Elf32_Shdr)) return false;
    std::vector<Elf32_Shdr> sections(program.e_shnum);
    if (sections.empty() || program.e_shstrndx >= sections.size() ||
        !read(sections.data(), sections.size() * sizeof(Elf32_Shdr), program.e_shoff))
        return false;
    const Elf32_Shdr& names_section = sections[program.e_shstrndx];
    // The extra zero byte ends the last name even if the table does not.
    std::vector<char> names(names_section.sh_size + 1, 0);
    if (!read(names.data(), names_section.sh_size, names_section.sh_offset)) return false;
    for (const Elf32_Shdr& entry : sections) {
        if (entry.sh_name >= names_section.sh_size || wanted != names.data() + entry.sh_name) continue;
        offset = entry.sh_offset;
        size = entry.sh_size;
        return true;
    }
    return false;
}
