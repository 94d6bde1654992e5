// Which display adapter the machine has, and the screen that it shows when the program starts.
#pragma once

#include "base/types.h"

namespace brackmoor::pc {

enum class Adapter : u8 { mono, cga, ega, vga, mcga, tandy };

/// BIOS mode numbers. Any other number is taken for a text mode.
enum class VideoMode : u8 {
    colour_text = 0x03,
    cga_graphics = 0x04,
    mono_text = 0x07,
    tandy_graphics = 0x09,
    ega_graphics = 0x0D,
};

// The rows of a text screen, in the ordinary font and in the small one.
inline constexpr int usual_text_rows = 25;
inline constexpr int ega_small_text_rows = 43;
inline constexpr int vga_small_text_rows = 50;

struct VideoConfig {
    Adapter adapter = Adapter::vga;
    VideoMode start_mode = VideoMode::colour_text;
    int text_rows = usual_text_rows;
    bool mono_monitor = false; ///< for the adapters that take either kind
};

} // namespace brackmoor::pc
