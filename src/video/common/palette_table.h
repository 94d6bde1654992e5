// The palettes of the adapters that have only the sixteen colours of a digital monitor.
#pragma once

#include "pc/video/rgbi.h"
#include "video/images.h"

namespace brackmoor {

pc::RgbiPalette fixed_palette(PaletteNumber number);

} // namespace brackmoor
