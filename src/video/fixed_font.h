// Finding a character in the fonts whose glyphs are all of one size.
#pragma once

#include "base/types.h"

#include <optional>

namespace brackmoor {

/// Every font begins at the space and ends at 0x7F or before.
inline constexpr int glyph_count = 96;
inline constexpr int cell_size = 8;

constexpr std::optional<int> glyph_index(char character) {
    const int index = static_cast<u8>(character) - ' ';
    return index >= 0 && index < glyph_count ? std::optional{index} : std::nullopt;
}

/// Empty for a character that the font lacks.
constexpr Bytes fixed_glyph(Bytes font, char character, std::size_t glyph_size = cell_size) {
    const std::optional<int> index = glyph_index(character);
    if (!index || (*index + 1) * glyph_size > font.size()) {
        return {};
    }
    return font.subspan(*index * glyph_size, glyph_size);
}

} // namespace brackmoor
