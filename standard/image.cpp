// The standard mode's start-up image. The build runs the program once for
// each combination of the modes that change what the start-up reads
// (--standard with --native, --script, both or neither) with
// TARNWICK_SAVE_IMAGE naming a file: at the library's image point
// (standard/lib/99-start.fs) the run writes there what reading the
// prelude, the boot source and the library up to that line built, and
// ends. The build adds those images to the program's file as the section
// tarnwick_image, which is not loaded (make_images.sh), and a later
// --standard start whose modes match one of them reads it from the file
// (/proc/self/exe) instead of reading those lines: the data area up to
// HERE, the system variables, the built-in words' code fields, the cells
// a mode's switch named (machine/image_cells.h) and the name index. The
// image's first word then starts the console, as the boot source's start
// line does, and has the library's lines after the image point read.
//
// An image is used only in a program whose build id is the one of the
// program that wrote it (so a program rebuilt, or linked again, reads its
// library as before until the build has made its own images), whose areas
// lie at the address the image holds and whose payload adds up to the
// image's check; any other start reads the library. TARNWICK_IMAGE=off
// (or 0) reads it in any case, for a comparison of the two starts.
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "image_cells.h"
#include "image_stream.h"
#include "input_lines.h"
#include "memory.h"
#include "modes.h"
#include "word_record.h"

extern "C" {
extern const Elf32_Ehdr __ehdr_start;  // the linker's: the program's own ELF header
extern Cell var_STATE;
extern Cell var_BASE;
extern Cell var_LP;
extern Cell var_RESCUE;
extern Cell var_QUIT_XT;
}

void save_name_index(ImageWriter& out);  // name_index.cpp
void load_name_index(ImageReader& in);

namespace {

// Where the standard mode maps its areas, so that the image's addresses
// hold: high, where the kernel's own choices lay them (the same sign as
// before), and far under the libraries' and the process stack's mappings.
constexpr Cell kAreasAddress = 0xE0000000;

// "TWIMAGE1"
constexpr Cell kMagic0 = 0x4D495754;
constexpr Cell kMagic1 = 0x31454741;
constexpr std::size_t kBuildIdCells = 5;  // 20 bytes, as ld writes them

// The header's cells, then the payload.
enum HeaderCell : std::size_t {
    kFirstMagic,
    kSecondMagic,
    kBuildId,
    kModes = kBuildId + kBuildIdCells,
    kDataStart,
    kDataBytes,
    kFirstWord,
    kPayloadCells,
    kPayloadCheck,
    kHeaderCells
};

// The system variables the start-up leaves set; S0, R0 and the input
// pointers are the run's own.
Cell* const kVariables[] = {&var_STATE, &var_DP, &var_LATEST, &var_BASE, &var_BUILTIN, &var_LP, &var_RESCUE, &var_QUIT_XT};

const char* save_path = nullptr;
Cell first_word_cell = 0;  // the cell main's NEXT starts from after a start from the image

// The build id ld wrote into the program's notes (20 bytes), or nullptr.
const Cell* build_id() {
    const auto* program = reinterpret_cast<const unsigned char*>(&__ehdr_start);
    const auto* segments = reinterpret_cast<const Elf32_Phdr*>(program + __ehdr_start.e_phoff);
    for (int i = 0; i < __ehdr_start.e_phnum; ++i) {
        if (segments[i].p_type != PT_NOTE) continue;
        const auto* note = reinterpret_cast<const unsigned char*>(segments[i].p_vaddr);
        const auto* end = note + segments[i].p_memsz;
        while (note + sizeof(Elf32_Nhdr) <= end) {
            const auto* header = reinterpret_cast<const Elf32_Nhdr*>(note);
            const unsigned char* name = note + sizeof(Elf32_Nhdr);
            const unsigned char* description = name + ((header->n_namesz + 3) & ~3u);
            if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 &&
                header->n_descsz == kBuildIdCells * sizeof(Cell))
                return reinterpret_cast<const Cell*>(description);
            note = description + ((header->n_descsz + 3) & ~3u);
        }
    }
    return nullptr;
}

// Fletcher's sums of the cells: a changed, lost or moved cell changes
// them, at two additions a cell. The payload is added in two parts.
class Check {
public:
    void add(const Cell* from, std::size_t cells) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < cells; ++i) {
            sum_ += from[i];
            sum_of_sums_ += sum_;
        }
    }
    Cell value() const { return sum_ ^ (sum_of_sums_ << 16 | sum_of_sums_ >> 16); }

private:
    Cell sum_ = 0;
    Cell sum_of_sums_ = 0;
};

// The built-in words' records in build order: the machine's, then those
// of the modes switched on (machine/dictionary.cpp).
template <typename Visit>
void each_record(Visit visit) {
    for (WordRecord* const* entry = builtin_records; *entry != nullptr; ++entry) visit(**entry);
    for (const ModeRecord* entry = mode_records; entry->record != nullptr; ++entry)
        if (mode_active(entry->mode)) visit(*entry->record);
}

std::vector<Cell> make_image(Cell first_word) {
    ImageWriter payload;
    payload.bytes(reinterpret_cast<const void*>(data_area_start), var_DP - data_area_start);
    for (Cell* variable : kVariables) payload.cell(*variable);
    Cell records = 0;
    each_record([&](const WordRecord&) { ++records; });
    payload.cell(records);
    each_record([&](const WordRecord& record) { payload.cell(record.cfa); });
    std::size_t kept_count = 0;
    const ImageCells* kept = cells_kept_in_image(kept_count);
    payload.cell(static_cast<Cell>(kept_count));
    for (std::size_t i = 0; i < kept_count; ++i) {
        payload.cell(static_cast<Cell>(kept[i].bytes));
        payload.bytes(kept[i].address, kept[i].bytes);
    }
    save_name_index(payload);

    const std::vector<Cell>& cells = payload.cells();
    std::vector<Cell> image(kHeaderCells, 0);
    image[kFirstMagic] = kMagic0;
    image[kSecondMagic] = kMagic1;
    std::memcpy(&image[kBuildId], build_id(), kBuildIdCells * sizeof(Cell));
    image[kModes] = active_modes;
    image[kDataStart] = data_area_start;
    image[kDataBytes] = var_DP - data_area_start;
    image[kFirstWord] = first_word;
    image[kPayloadCells] = static_cast<Cell>(cells.size());
    Check check;
    check.add(cells.data(), cells.size());
    image[kPayloadCheck] = check.value();
    image.insert(image.end(), cells.begin(), cells.end());
    return image;
}

// The program's own file, read at given offsets.
class ProgramFile {
public:
    ProgramFile() : descriptor_(open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {}
    ~ProgramFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    bool read(void* to, std::size_t bytes, Cell offset) const {
        return descriptor_ >= 0 && pread(descriptor_, to, bytes, offset) == static_cast<ssize_t>(bytes);
    }

    // Where the section of that name lies in the file, or false.
    bool section(std::string_view wanted, Cell& offset, Cell& size) const {
        Elf32_Ehdr program;
        if (!read(&program, sizeof program, 0) || program.e_shentsize != sizeof(Elf32_Shdr)) return false;
        std::vector<Elf32_Shdr> sections(program.e_shnum);
        if (sections.empty() || program.e_shstrndx >= sections.size() ||
            !read(sections.data(), sections.size() * sizeof(Elf32_Shdr), program.e_shoff))
            return false;
        const Elf32_Shdr& names_section = sections[program.e_shstrndx];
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

private:
    int descriptor_;
};

// An image's header and the payload after its data area, as read.
struct ImageRead {
    Cell header[kHeaderCells];
    std::vector<Cell> rest;
};

// Finds the image of this run's modes in the program's file and reads it:
// its data area straight into the data area, the rest into read. False,
// with the data area as it was (zeros), when there is none or it does not
// hold.
bool read_matching_image(ImageRead& read) {
    const Cell* id = build_id();
    const ProgramFile file;
    Cell offset = 0;
    Cell size = 0;
    if (id == nullptr || !file.section("tarnwick_image", offset, size)) return false;
    const Cell end = offset + size;
    Cell* header = read.header;
    for (;;) {
        if (end - offset < sizeof read.header || !file.read(header, sizeof read.header, offset)) return false;
        if (header[kFirstMagic] != kMagic0 || header[kSecondMagic] != kMagic1) return false;
        const Cell payload = header[kPayloadCells];
        if (payload > (end - offset - sizeof read.header) / sizeof(Cell)) return false;
        offset += sizeof read.header;
        if (header[kModes] == active_modes) break;
        offset += payload * sizeof(Cell);
    }
    const Cell data_bytes = header[kDataBytes];
    const Cell data_cells = (data_bytes + sizeof(Cell) - 1) / sizeof(Cell);
    if (std::memcmp(&header[kBuildId], id, kBuildIdCells * sizeof(Cell)) != 0 || header[kDataStart] != data_area_start ||
        data_cells > header[kPayloadCells] || data_cells * sizeof(Cell) > data_area_end - data_area_start)
        return false;
    auto* data = reinterpret_cast<Cell*>(data_area_start);
    read.rest.resize(header[kPayloadCells] - data_cells);
    Check check;
    const bool whole = file.read(data, data_cells * sizeof(Cell), offset) &&
                       file.read(read.rest.data(), read.rest.size() * sizeof(Cell), offset + data_cells * sizeof(Cell));
    if (whole) {
        check.add(data, data_cells);
        check.add(read.rest.data(), read.rest.size());
    }
    if (whole && check.value() == header[kPayloadCheck]) return true;
    std::memset(data, 0, data_cells * sizeof(Cell));
    return false;
}

// The cell counts the image holds for the records and the kept cells are
// this run's: read before anything else is written.
bool fits_this_run(const std::vector<Cell>& rest) {
    ImageReader in(rest.data(), rest.data() + rest.size());
    for (std::size_t i = 0; i < std::size(kVariables); ++i) in.cell();
    Cell records = 0;
    each_record([&](const WordRecord&) { ++records; });
    if (in.cell() != records) return false;
    in.take(records * sizeof(Cell));
    std::size_t kept_count = 0;
    const ImageCells* kept = cells_kept_in_image(kept_count);
    if (kept_count > kMaxImageCells || in.cell() != kept_count) return false;
    for (std::size_t i = 0; i < kept_count; ++i) {
        if (in.cell() != kept[i].bytes) return false;
        in.take(kept[i].bytes);
    }
    return !in.overran();
}

// All but the data area, which is in place already.
void load_image(const std::vector<Cell>& rest) {
    ImageReader in(rest.data(), rest.data() + rest.size());
    for (Cell* variable : kVariables) *variable = in.cell();
    in.cell();
    each_record([&](WordRecord& record) { record.cfa = in.cell(); });
    std::size_t kept_count = 0;
    const ImageCells* kept = cells_kept_in_image(kept_count);
    in.cell();
    for (std::size_t i = 0; i < kept_count; ++i) {
        in.cell();
        in.bytes(kept[i].address, kept[i].bytes);
    }
    load_name_index(in);
}

const char* const* start_from_image() {
    ImageRead image;
    if (!read_matching_image(image)) return build_from_source();
    if (!fits_this_run(image.rest)) {
        std::memset(reinterpret_cast<void*>(data_area_start), 0, image.header[kDataBytes]);
        return build_from_source();
    }
    load_image(image.rest);
    first_word_cell = image.header[kFirstWord];
    cold_start_cell = reinterpret_cast<Cell>(&first_word_cell);
    return nullptr;  // the built-in interpreter reads no line: the console's
}

bool image_switched_off() {
    const char* choice = std::getenv("TARNWICK_IMAGE");
    if (choice == nullptr) return false;
    const std::string_view value(choice);
    return value == "0" || value == "off";
}

}  // namespace

void choose_standard_start_up() {
    areas_wanted_at = kAreasAddress;
    save_path = std::getenv("TARNWICK_SAVE_IMAGE");
    if (save_path == nullptr && !image_switched_off()) start_up_builder = start_from_image;
}

// The library's image point ((HOST-FILE-OP) 12): when this run makes an
// image, it is written with first_word as the word a start from it runs,
// and the run ends; else nothing happens. Gives 0, or an errno value when
// the image could not be written.
extern "C" int standard_image_point(Cell first_word) {
    if (save_path == nullptr) return 0;
    std::size_t kept_count = 0;
    cells_kept_in_image(kept_count);
    if (build_id() == nullptr || kept_count > kMaxImageCells) {
        std::fputs("tarnwick: no image: the program has no build id or names too many cells\n", stderr);
        std::exit(1);
    }
    const std::vector<Cell> image = make_image(first_word);
    std::FILE* file = std::fopen(save_path, "wb");
    const bool written = file != nullptr && std::fwrite(image.data(), sizeof(Cell), image.size(), file) == image.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::perror(save_path);
        std::exit(1);
    }
    std::exit(0);
}
