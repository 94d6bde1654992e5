/*
 * Looks glyphs up through the table at the head of the font file. Validation and lookup share one
 * bounds-checked reader, so a file that passes validation has a readable entry for each index.
 */
#include "video/prop_font.h"

#include "video/fixed_font.h"

#include <optional>

namespace brackmoor {

namespace {

/// Nothing if the entry or its glyph reaches outside the file.
std::optional<PropFont::Glyph> read_glyph(Bytes file, int index) {
    const std::size_t entry = index * PropFont::entry_size;
    if (entry + PropFont::entry_size > file.size()) {
        return std::nullopt;
    }
    const int width = read_word(file, entry);
    // A zero width is a valid, empty glyph, and its offset word is not looked at.
    if (width == 0) {
        return PropFont::Glyph{};
    }
    const std::size_t offset = read_word(file, entry + 2);
    // A width of 9 takes (9 + 7) / 8 = 2 bytes a row, so 2 * 16 = 32 in all.
    const std::size_t size = (width + 7) / 8 * PropFont::height;
    // The bias is compared first because the subtraction is unsigned and would wrap.
    if (offset < PropFont::offset_bias || offset - PropFont::offset_bias + size > file.size()) {
        return std::nullopt;
    }
    return PropFont::Glyph{width, file.subspan(offset - PropFont::offset_bias, size)};
}

} // namespace

bool PropFont::is_valid(Bytes file) {
    for (int index = 0; index < glyph_count; ++index) {
        if (!read_glyph(file, index)) {
            return false;
        }
    }
    return true;
}

PropFont::Glyph PropFont::glyph(char character) const {
    const std::optional<int> index = glyph_index(character);
    return index ? read_glyph(file_, *index).value_or(Glyph{}) : Glyph{};
}

} // namespace brackmoor
