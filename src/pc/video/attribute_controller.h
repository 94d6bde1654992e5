// The EGA/VGA registers that turn a pixel's colour number into the value sent on to the monitor, or
// to the DAC.
#pragma once

#include "pc/video/rgbi.h"

#include <array>

namespace brackmoor::pc {

/// In the 200-line modes a palette register carries the intensity in bit 4, and bit 3 is unused.
constexpr u8 attribute_of(Rgbi colour) {
    return static_cast<u8>((number_of(colour) & 0x07) | (number_of(colour) & 0x08) << 1);
}

constexpr Rgbi colour_of_attribute(u8 attribute) {
    return static_cast<Rgbi>((attribute & 0x07) | (attribute & 0x10) >> 1);
}

/// The value is the number of DAC entries in a page.
enum class DacPaging : u8 { four_pages = 64, sixteen_pages = 16 };

struct AttributeController {
    // The registers below these are the palette.
    static constexpr u8 overscan_register = 0x11;
    static constexpr u8 colour_select_register = 0x14;

    std::array<u8, palette_size> palette{};
    u8 border = 0; ///< the overscan colour, which lies outside the picture that a host shows
    DacPaging dac_paging = DacPaging::four_pages;
    u8 dac_page = 0;

    void reset() {
        *this = {};
        for (int colour = 0; colour < palette_size; ++colour) {
            palette[colour] = attribute_of(standard_palette[colour]);
        }
    }

    void write(u8 index, u8 value) {
        if (index < palette_size) {
            palette[index] = value;
        } else if (index == overscan_register) {
            border = value;
        } else if (index == colour_select_register) {
            dac_page = static_cast<u8>(dac_paging == DacPaging::four_pages ? value / 4 : value);
        }
    }

    u8 dac_entry(int colour) const {
        const int page_size = number_of(dac_paging);
        return static_cast<u8>(dac_page * page_size + palette[colour] % page_size);
    }
};

} // namespace brackmoor::pc
