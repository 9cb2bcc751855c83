// build_dictionary: turns the word records into the first headers of the
// data area, oldest first.
#include <cstring>

#include "header.h"

namespace {

constexpr Cell kMaxNameScan = 31;

}  // namespace

extern "C" void build_dictionary() {
    for (WordRecord* const* entry = builtin_records; *entry != nullptr; ++entry) {
        WordRecord& record = **entry;
        const Cell length = static_cast<Cell>(strnlen(record.name, kMaxNameScan));
        const Cell header = var_DP;
        auto* bytes = reinterpret_cast<unsigned char*>(header);

        std::memcpy(bytes, &var_LATEST, sizeof(Cell));
        var_LATEST = header;
        bytes[4] = static_cast<unsigned char>(length | record.flags_or_cfa);
        std::memcpy(bytes + 5, record.name, length);

        const Cell cfa = header_code_field(header);
        record.flags_or_cfa = cfa;
        *reinterpret_cast<const void**>(cfa) = record.codeword;
        var_DP = record.write_body(cfa + 4);
    }
    var_BUILTIN = var_LATEST;
}
