// The writing of the standard mode's start-up image (image_format.h), in
// the runs the build makes it with: at the library's image point, the
// state the start-up built goes to the file TARNWICK_SAVE_IMAGE names, and
// the run ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image_cells.h"
#include "image_format.h"
#include "image_stream.h"
#include "memory.h"
#include "modes.h"
#include "word_record.h"

void save_name_index(ImageWriter& out);  // name_index.cpp

namespace {

const char* save_path = nullptr;

std::vector<Cell> make_image(Cell first_word) {
    ImageWriter payload;
    payload.bytes(reinterpret_cast<const void*>(data_area_start), var_DP - data_area_start);
    for (Cell* variable : image_variables()) payload.cell(*variable);
    Cell records = 0;
    each_built_record([&](const WordRecord&) { ++records; });
    payload.cell(records);
    each_built_record([&](const WordRecord& record) { payload.cell(record.cfa); });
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
    image[kFirstMagic] = kImageMagic0;
    image[kSecondMagic] = kImageMagic1;
    std::memcpy(&image[kBuildId], program_build_id(), kBuildIdCells * sizeof(Cell));
    image[kModes] = active_modes;
    image[kDataStart] = data_area_start;
    image[kDataBytes] = var_DP - data_area_start;
    image[kFirstWord] = first_word;
    image[kPayloadCells] = static_cast<Cell>(cells.size());
    ImageCheck check;
    check.add(cells.data(), cells.size());
    image[kPayloadCheck] = check.value();
    image.insert(image.end(), cells.begin(), cells.end());
    return image;
}

}  // namespace

void save_image_at_image_point(const char* path) { save_path = path; }

// The library's image point ((HOST-FILE-OP) 12): when this run makes an
// image, it is written with first_word as the word a start from it runs,
// and the run ends, with 0, or with 1 and the reason when it could not be
// written. Else nothing happens, and the operation gives 0.
extern "C" int standard_image_point(Cell first_word) {
    if (save_path == nullptr) return 0;
    std::size_t kept_count = 0;
    cells_kept_in_image(kept_count);
    if (program_build_id() == nullptr || kept_count > kMaxImageCells) {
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
