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
//
// This file reads an image and starts from it; image_save.cpp writes one,
// image_format.h is their common layout, program_file.h finds the build
// id and the section.
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "image_cells.h"
#include "image_format.h"
#include "image_stream.h"
#include "input_lines.h"
#include "memory.h"
#include "modes.h"
#include "word_record.h"

void load_name_index(ImageReader& in);            // name_index.cpp
void save_image_at_image_point(const char* path);  // image_save.cpp

namespace {

// Where the standard mode maps its areas, so that the image's addresses
// hold: high, where the kernel's own choices lay them (the same sign as
// before), and far under the libraries' and the process stack's mappings.
constexpr Cell kAreasAddress = 0xE0000000;

Cell first_word_cell = 0;  // the cell main's NEXT starts from after a start from the image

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
    const Cell* id = program_build_id();
    const ProgramFile file;
    Cell offset = 0;
    Cell size = 0;
    if (id == nullptr || !file.section("tarnwick_image", offset, size)) return false;
    const Cell end = offset + size;
    Cell* header = read.header;
    for (;;) {
        if (end - offset < sizeof read.header || !file.read(header, sizeof read.header, offset)) return false;
        if (header[kFirstMagic] != kImageMagic0 || header[kSecondMagic] != kImageMagic1) return false;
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
    ImageCheck check;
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
    for (std::size_t i = 0; i < image_variables().size(); ++i) in.cell();
    Cell records = 0;
    each_built_record([&](const WordRecord&) { ++records; });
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
    for (Cell* variable : image_variables()) *variable = in.cell();
    in.cell();
    each_built_record([&](WordRecord& record) { record.cfa = in.cell(); });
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
    const char* save_path = std::getenv("TARNWICK_SAVE_IMAGE");
    if (save_path != nullptr)
        save_image_at_image_point(save_path);
    else if (!image_switched_off())
        start_up_builder = start_from_image;
}

