// Reads text back off a picture of the screen, so that tests see what a player would.
#pragma once

#include "host/frame.h"
#include "video/prop_font.h"

#include <string>

namespace brackmoor {

/// A cell that holds no character of `font8` reads as '?'.
std::string read_grid_row(const host::Frame& frame, Bytes font8, int row);

/// Whether `text` stands anywhere, in any one colour that none of its background has.
bool contains_text(const host::Frame& frame, const PropFont& font, std::string_view text);

} // namespace brackmoor
