// The sixteen colours of a digital monitor, and the colours of an analogue one.
#pragma once

#include "base/types.h"

#include <array>

namespace brackmoor::pc {

/// Bit 0 is blue, bit 1 green, bit 2 red and bit 3 intensity.
enum class Rgbi : u8 {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

inline constexpr int palette_size = 16;
using RgbiPalette = std::array<Rgbi, palette_size>;

/// Colour number n shows colour n.
inline constexpr RgbiPalette standard_palette = [] {
    RgbiPalette palette{};
    for (int colour = 0; colour < palette_size; ++colour) {
        palette[colour] = static_cast<Rgbi>(colour);
    }
    return palette;
}();

/// Three 6-bit levels.
struct DacColour {
    static constexpr u8 full = 63;

    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
};

constexpr DacColour dac_colour_of(Rgbi colour) {
    constexpr u8 third = DacColour::full / 3;
    if (colour == Rgbi::brown) { // the monitor halves the green of what would be dark yellow
        return {2 * third, third, 0};
    }
    const int bits = number_of(colour);
    const auto level = [bits](int gun) {
        return static_cast<u8>((2 * (bits >> gun & 1) + (bits >> 3 & 1)) * third);
    };
    return {level(2), level(1), level(0)};
}

/// As 0xRRGGBB, a level of 63 giving 255.
constexpr u32 rgb_of(DacColour colour) {
    const auto scaled = [](u32 level) {
        return (level * 255 + DacColour::full / 2) / DacColour::full;
    };
    return scaled(colour.red) << 16 | scaled(colour.green) << 8 | scaled(colour.blue);
}

constexpr u32 rgb_of(Rgbi colour) {
    return rgb_of(dac_colour_of(colour));
}

} // namespace brackmoor::pc
