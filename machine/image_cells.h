// The host's own cells that a mode's source sets while it is read at
// start-up (the translator's choices, say), which a start from the
// standard mode's image (standard/image.cpp) must set again as that
// reading left them. A mode's switch names them; the image keeps them in
// the order of their addresses, so the order of the switches is no matter.
#pragma once

#include <cstddef>

struct ImageCells {
    void* address;
    std::size_t bytes;
};

// Up to kMaxImageCells ranges; more is a fault of the build, caught by
// the image's own check (the image is then not made).
constexpr std::size_t kMaxImageCells = 16;

void keep_in_image(void* address, std::size_t bytes);

// The ranges named so far, in the order of their addresses; count is set.
const ImageCells* cells_kept_in_image(std::size_t& count);
