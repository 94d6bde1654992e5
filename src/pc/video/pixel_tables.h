// Tables that take a byte of pixels apart in one look-up.
#pragma once

#include "base/types.h"

#include <array>

namespace brackmoor::pc {

/// For each value of a byte, the pixels that it holds, leftmost (highest bits) first.
template <int bits_per_pixel>
inline constexpr auto pixels_of_byte = [] {
    constexpr int count = 8 / bits_per_pixel;
    std::array<std::array<u8, count>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int pixel = 0; pixel < count; ++pixel) {
            const int shift = (count - 1 - pixel) * bits_per_pixel;
            table[byte][pixel] = static_cast<u8>(byte >> shift & ((1 << bits_per_pixel) - 1));
        }
    }
    return table;
}();

} // namespace brackmoor::pc
