// The program's own file and notes, as the start-up image needs them
// (image.cpp): the build id ld wrote, and the sections of the file.
#pragma once

#include <cstddef>
#include <string_view>

#include "machine_cells.h"

constexpr std::size_t kBuildIdCells = 5;  // 20 bytes, as ld writes them

// The build id in the program's loaded notes, or nullptr.
const Cell* program_build_id();

// The program's file (/proc/self/exe), read at given offsets.
class ProgramFile {
public:
    ProgramFile();
    ~ProgramFile();
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    bool read(void* to, std::size_t bytes, Cell offset) const;
    // Where the section of that name lies in the file, or false.
    bool section(std::string_view wanted, Cell& offset, Cell& size) const;

private:
    int descriptor_;
};
