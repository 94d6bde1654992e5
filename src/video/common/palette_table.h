// The palettes of the adapters that have only the sixteen colours of a digital monitor.
#pragma once

#include "pc/video/rgbi.h"
#include "video/images.h"

namespace brackmoor {

/// The colour of the street lamps in the game palette.
inline constexpr Colour lamp_colour = 9;

pc::RgbiPalette fixed_palette(PaletteNumber number);

} // namespace brackmoor
