// Lines of pixels as runs of bits, the leftmost pixel in the highest bits of the first byte.
#pragma once

#include "base/geometry.h"
#include "base/types.h"

#include <array>

namespace brackmoor {

constexpr u8 inverted(int byte) {
    return static_cast<u8>(~byte);
}

/// Copies `from` to `to` moved right by 0-7 bits, zeros entering. Bits that pass the end of `to`
/// are lost.
constexpr void shift_right(Bytes from, MutableBytes to, int bits) {
    u8 before = 0;
    for (std::size_t index = 0; index < to.size(); ++index) {
        const u8 byte = index < from.size() ? from[index] : 0;
        to[index] = static_cast<u8>(make_word(byte, before) >> bits);
        before = byte;
    }
}

/// Neighbouring bytes of a line, and the bits of each that belong to an area.
struct ByteStrip {
    int first = 0;
    int count = 0;
    u8 mask = 0xFF;
};

/// The bytes that a line of `area` touches: a partial byte on the left, the whole bytes, and a
/// partial byte on the right. Any of the three may be empty.
constexpr std::array<ByteStrip, 3> window_byte_span(Rect area, int bits_per_pixel) {
    const int start = area.left * bits_per_pixel;
    const int end = area.right() * bits_per_pixel;
    const auto from_start = static_cast<u8>(0xFF >> start % 8);
    const u8 before_end = inverted(0xFF >> end % 8);
    if (start / 8 == end / 8) {
        return {
            ByteStrip{start / 8, start < end ? 1 : 0, static_cast<u8>(from_start & before_end)}};
    }
    const int first_whole = (start + 7) / 8;
    return {ByteStrip{start / 8, first_whole - start / 8, from_start},
            ByteStrip{first_whole, end / 8 - first_whole},
            ByteStrip{end / 8, end % 8 == 0 ? 0 : 1, before_end}};
}

} // namespace brackmoor
