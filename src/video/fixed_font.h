// The fonts whose glyphs are all of one size, and the grid that they are printed on.
#pragma once

#include "base/geometry.h"
#include "base/types.h"

#include <optional>
#include <string_view>

namespace brackmoor {

inline constexpr int grid_cell_size = 8;
inline constexpr int grid_columns = whole_screen.width / grid_cell_size;
inline constexpr int grid_rows = whole_screen.height / grid_cell_size;

// Every font begins at the space and ends at 0x7F or before.
inline constexpr int first_glyph = ' ';
inline constexpr int glyph_count = 96;

inline constexpr std::string_view hex_digits = "0123456789ABCDEF";

constexpr std::optional<int> glyph_index(char character) {
    const int index = static_cast<u8>(character) - first_glyph;
    return index >= 0 && index < glyph_count ? std::optional{index} : std::nullopt;
}

/// Empty for a character that the font lacks.
constexpr Bytes fixed_glyph(Bytes font, char character, std::size_t glyph_size = grid_cell_size) {
    const std::optional<int> index = glyph_index(character);
    if (!index || (*index + 1) * glyph_size > font.size()) {
        return {};
    }
    return font.subspan(*index * glyph_size, glyph_size);
}

} // namespace brackmoor
