// The standard mode's start-up image as image.cpp reads it and
// image_save.cpp writes it: a header, then the payload (the data area up
// to HERE, the system variables, the built-in words' code fields, the
// cells the modes' switches named, the name index). The four images of a
// program lie one after the other in its section tarnwick_image.
#pragma once

#include <array>
#include <cstddef>

#include "machine_cells.h"
#include "program_file.h"

extern "C" {
extern Cell var_STATE;
extern Cell var_BASE;
extern Cell var_LP;
extern Cell var_RESCUE;
extern Cell var_QUIT_XT;
}

// "TWIMAGE1"
constexpr Cell kImageMagic0 = 0x4D495754;
constexpr Cell kImageMagic1 = 0x31454741;

// The header's cells, then the payload.
enum ImageHeaderCell : std::size_t {
    kFirstMagic,
    kSecondMagic,
    kBuildId,
    kModes = kBuildId + kBuildIdCells,  // active_modes of the run that wrote it
    kDataStart,                         // data_area_start
    kDataBytes,                         // HERE - data_area_start
    kFirstWord,                         // the CFA of the word a start from it runs first
    kPayloadCells,
    kPayloadCheck,
    kHeaderCells
};

// The system variables the start-up leaves set; S0, R0 and the input
// pointers are the run's own.
inline std::array<Cell*, 8> image_variables() {
    return {&var_STATE, &var_DP, &var_LATEST, &var_BASE, &var_BUILTIN, &var_LP, &var_RESCUE, &var_QUIT_XT};
}

// Fletcher's sums of the cells: a changed, lost or moved cell changes
// them, at two additions a cell. The payload is added in two parts.
class ImageCheck {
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

