// What each cell of the map view shows: a map block as it is, or the cell's compose slot, a private
// copy of the block with sprites drawn into it.
#pragma once

#include "video/display_driver.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brackmoor {

class TileTable {
public:
    /// Every cell shows its plain block.
    void fill(Bytes blocks, int columns) {
        std::ranges::copy(blocks, blocks_.begin());
        composed_.fill(false);
        columns_ = columns;
        rows_ = columns == 0 ? 0 : static_cast<int>(blocks.size()) / columns;
    }

    /// Makes the cell show its slot. Returns true if it did not yet, and so needs its block copied.
    bool claim_slot(int cell) { return !std::exchange(composed_[cell], true); }

    bool shows_slot(int cell) const { return composed_[cell]; }
    u8 block(int cell) const { return blocks_[cell]; }
    Rect view_area() const { return {0, 0, columns_ * tile_size, rows_ * tile_size}; }

    /// Calls `visit(cell, top_left)` for every cell.
    template <typename Visit>
    void for_each_cell(Visit visit) const {
        const int rows = rows_;
        const int columns = columns_;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                visit(row * columns + column, Point{column * tile_size, row * tile_size});
            }
        }
    }

private:
    std::array<u8, max_view_cells> blocks_{};
    std::array<bool, max_view_cells> composed_{};
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace brackmoor
