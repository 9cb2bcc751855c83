// build_dictionary: turns the word records into the first headers of the
// data area, oldest first: the built-in words, then the words of the modes
// switched on.
#include <cstring>

#include "header.h"
#include "modes.h"

extern "C" void fill_late_cells();

namespace {

void build_word(WordRecord& record) {
    const Cell length = static_cast<Cell>(strnlen(record.name, kHeaderLengthMask));
    const Cell header = var_DP;
    auto* bytes = reinterpret_cast<unsigned char*>(header);

    std::memcpy(bytes, &var_LATEST, sizeof(Cell));
    var_LATEST = header;
    bytes[kHeaderFlagsOffset] = static_cast<unsigned char>(length | record.flags);
    std::memcpy(bytes + kHeaderNameOffset, record.name, length);

    const Cell cfa = header_code_field(header);
    record.cfa = cfa;
    *reinterpret_cast<const void**>(cfa) = record.codeword;
    var_DP = record.write_body(cfa + 4);
}

}  // namespace

extern "C" void build_dictionary() {
    each_built_record(build_word);
    fill_late_cells();  // body_writers.cpp
    var_BUILTIN = var_LATEST;
}
