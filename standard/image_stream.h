// The cells of the standard mode's image as its parts write and read them
// (image.cpp): each part puts down what it keeps in an order of its own
// and reads it back in the same order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "machine_cells.h"

class ImageWriter {
public:
    void cell(Cell value) { cells_.push_back(value); }
    // count bytes, taking whole cells (the last one padded with zeros)
    void bytes(const void* from, std::size_t count) {
        const std::size_t at = cells_.size();
        cells_.resize(at + (count + sizeof(Cell) - 1) / sizeof(Cell), 0);
        std::copy_n(static_cast<const unsigned char*>(from), count, reinterpret_cast<unsigned char*>(cells_.data() + at));
    }
    std::vector<Cell>& cells() { return cells_; }

private:
    std::vector<Cell> cells_;
};

class ImageReader {
public:
    ImageReader(const Cell* from, const Cell* end) : at_(from), end_(end) {}
    Cell cell() { return room(1) ? *at_++ : 0; }
    void bytes(void* to, std::size_t count) {
        const std::size_t cells = (count + sizeof(Cell) - 1) / sizeof(Cell);
        if (!room(cells)) return;
        std::copy_n(reinterpret_cast<const unsigned char*>(at_), count, static_cast<unsigned char*>(to));
        at_ += cells;
    }
    // The next count bytes where they lie, or nullptr past the end.
    const void* take(std::size_t count) {
        const std::size_t cells = (count + sizeof(Cell) - 1) / sizeof(Cell);
        if (!room(cells)) return nullptr;
        const Cell* from = at_;
        at_ += cells;
        return from;
    }
    bool overran() const { return overran_; }

private:
    bool room(std::size_t cells) {
        if (static_cast<std::size_t>(end_ - at_) >= cells) return true;
        overran_ = true;
        return false;
    }
    const Cell* at_;
    const Cell* end_;
    bool overran_ = false;
};
