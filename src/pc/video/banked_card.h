// The graphics of a Tandy or a CGA: pixels packed into bytes, and the screen's lines dealt out in
// turn to banks of 8 KB.
#pragma once

#include "base/geometry.h"
#include "pc/video/rgbi.h"

#include <vector>

namespace brackmoor::pc {

/// Where the pixels of a mode lie. A screen needs one bank for each bit of a pixel.
template <int bits_per_pixel>
struct BankedLayout {
    static constexpr int bank_size = 0x2000;
    static constexpr int banks = bits_per_pixel;
    static constexpr int memory_size = banks * bank_size;
    static constexpr int pixels_per_byte = 8 / bits_per_pixel;
    static constexpr int pitch = whole_screen.width / pixels_per_byte;

    /// The byte that holds the pixel.
    static constexpr std::size_t screen_address(Point at) {
        const auto x = static_cast<std::size_t>(at.x);
        const auto y = static_cast<std::size_t>(at.y);
        return y % banks * bank_size + y / banks * pitch + x / pixels_per_byte;
    }
};

inline constexpr int tandy_bits_per_pixel = 4;
inline constexpr int cga_bits_per_pixel = 2;

class BankedCard {
public:
    /// Clears the memory and takes the mode's own colours.
    void enter_tandy_mode();
    void enter_cga_mode();

    /// Ask again for each piece of drawing: this is how the card learns that its picture changed.
    MutableBytes memory() {
        written_ = true;
        return memory_;
    }

    /// The palette registers of the Tandy's video gate array. A CGA's colours are fixed.
    void write_palette_register(int colour, Rgbi shown);
    const RgbiPalette& palette() const { return palette_; }

    /// A colour number for each pixel of the screen.
    Bytes pixels();

private:
    bool tandy_mode_ = false;
    RgbiPalette palette_{};
    std::vector<u8> memory_ = std::vector<u8>(BankedLayout<tandy_bits_per_pixel>::memory_size);

    std::vector<u8> pixels_ = std::vector<u8>(whole_screen.width * whole_screen.height);
    bool written_ = true; ///< since `pixels_` was made
};

} // namespace brackmoor::pc
