// The CGA build's files hold each group of 16 pixels as two bytes of plane 0 and two of plane 1. At
// start they are packed four pixels to a byte, and each sprite gets a mask that outlines it in
// black.
#pragma once

#include "video/common/graphics_sets.h"

namespace brackmoor::cga {

/// The bytes of 16 pixels, stored or packed.
inline constexpr int group_size = 4;

/// Converts the files in place, with the scratch buffer as its work area. An opaque image keeps its
/// size. A sprite doubles: each line becomes a group of cover mask, then a group of pixels.
void convert_graphics_sets(DataFiles& files);

} // namespace brackmoor::cga
