// The Tandy build reads the sixteen-colour planar files, and packs them two pixels to a byte. An
// image keeps its size and its place.
#pragma once

#include "video/common/graphics_sets.h"

namespace brackmoor::tandy {

/// `packed` must not overlap the image.
void pack_image(const StoredImage& planar, MutableBytes packed);
void pack_line(const StoredImage& planar, int line, MutableBytes packed);

/// Packs the map blocks, the sprites and every other image that goes straight to the screen. The
/// scratch buffer is its work area.
void convert_graphics_sets(DataFiles& files);

} // namespace brackmoor::tandy
