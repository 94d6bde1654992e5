// The text screen's built-in font: printable ASCII in cells 8 pixels wide.
#pragma once

#include "base/types.h"

namespace brackmoor::pc {

/// One scan line of a character, bit 7 leftmost, in a cell 8, 14 or 16 lines high. A character
/// outside the font shows as a box.
u8 text_font_line(char character, int line, int cell_height);

} // namespace brackmoor::pc
