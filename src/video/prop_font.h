// The proportional font of the text windows, read in place from its file.
#pragma once

#include "base/types.h"

namespace brackmoor {

class PropFont {
public:
    static constexpr int height = 16;

    // The file opens with two words for each character: its width, and its glyph's biased offset.
    static constexpr int entry_size = 4;
    static constexpr int offset_bias = 0x76;

    struct Glyph {
        int width = 0;
        Bytes columns; ///< `height` bytes for every 8 pixels of width, bit 7 leftmost
    };

    explicit PropFont(Bytes file) : file_(file) {}

    /// Whether the glyph of every character from 0x20 to 0x7F lies inside the file.
    static bool is_valid(Bytes file);

    /// Empty for a character that the font lacks.
    Glyph glyph(char character) const;
    int width_of(char character) const { return glyph(character).width; }

private:
    Bytes file_;
};

} // namespace brackmoor
