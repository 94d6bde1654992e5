// Pixel art as XPM, one character a pixel. A pixel's colour number is the position of its
// character in the file's colour table; the RGB values there are for picture viewers.
#pragma once

#include "datac/core/image.h"
#include "datac/core/source_text.h"
#include "video/images.h"

#include <bitset>
#include <initializer_list>

namespace brackmoor::datac {

using ColourSet = std::bitset<256>;

/// Colours 0 to count - 1.
ColourSet first_colours(int count);
ColourSet only_colours(std::initializer_list<int> colours);

/// What a sheet must be like to be accepted.
struct ImageRules {
    int width = 0;
    int height = 0;
    ColourSet colours = first_colours(colour_count);
};

struct Xpm {
    Image image;
    /// The character of each colour number.
    std::string characters;
    /// The "#RRGGBB" of each colour number, 0-255; black for "None".
    std::vector<Rgb> palette;
    /// The source of each row of pixels, for refusing what only the caller can judge.
    std::vector<SourceLine> rows;
};

Xpm read_xpm(const SourceText& source, const ImageRules& rules);

} // namespace brackmoor::datac
