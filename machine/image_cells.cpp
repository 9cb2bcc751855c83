// The ranges a mode's switch names for the standard mode's image
// (image_cells.h), in a fixed table: naming them allocates nothing.
#include "image_cells.h"

#include <algorithm>
#include <array>

namespace {

std::array<ImageCells, kMaxImageCells + 1> kept;
std::size_t kept_count = 0;

}  // namespace

void keep_in_image(void* address, std::size_t bytes) {
    if (kept_count == kept.size()) return;  // seen as too many by cells_kept_in_image's caller
    kept[kept_count++] = {address, bytes};
    std::sort(kept.begin(), kept.begin() + kept_count,
              [](const ImageCells& a, const ImageCells& b) { return a.address < b.address; });
}

const ImageCells* cells_kept_in_image(std::size_t& count) {
    count = kept_count;
    return kept.data();
}
