// Drawing on a banked screen of packed pixels, whether it is video memory or a picture laid out
// like it. Areas begin and end on whole bytes unless a function says otherwise.
#pragma once

#include "pc/video/banked_card.h"
#include "video/common/bit_rows.h"
#include "video/images.h"

#include <algorithm>
#include <cstring>

namespace brackmoor {

/// A byte whose pixels all have the colour.
template <int bits_per_pixel>
constexpr u8 solid_byte(int colour) {
    constexpr int pixel_mask = (1 << bits_per_pixel) - 1;
    return static_cast<u8>((colour & pixel_mask) * (0xFF / pixel_mask));
}

/// For each byte of eight one-bit pixels, the same pixels packed, a set bit filling its pixel with
/// ones. ANDed with a `solid_byte`, an entry gives those pixels in any colour.
template <int bits_per_pixel>
inline constexpr auto widened_bits = [] {
    std::array<std::array<u8, bits_per_pixel>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8 * bits_per_pixel; ++bit) {
            if ((byte & 0x80 >> bit / bits_per_pixel) != 0) {
                table[byte][bit / 8] |= static_cast<u8>(0x80 >> bit % 8);
            }
        }
    }
    return table;
}();

/// Eight pixels, given as a byte of each plane, in packed form.
template <int bits_per_pixel>
constexpr std::array<u8, bits_per_pixel> pack_planes(const std::array<u8, bits_per_pixel>& planes) {
    std::array<u8, bits_per_pixel> packed{};
    for (int plane = 0; plane < bits_per_pixel; ++plane) {
        const u8 solid = solid_byte<bits_per_pixel>(1 << plane);
        for (int byte = 0; byte < bits_per_pixel; ++byte) {
            packed[byte] |=
                static_cast<u8>(widened_bits<bits_per_pixel>[planes[plane]][byte] & solid);
        }
    }
    return packed;
}

/// Lays `data` over `background`, of which only the bits set in `keep` stay.
constexpr void overlay(MutableBytes background, Bytes keep, Bytes data) {
    for (std::size_t index = 0; index < background.size(); ++index) {
        background[index] = static_cast<u8>((background[index] & keep[index]) | data[index]);
    }
}

template <int bits_per_pixel>
class PackedScreen {
public:
    using Layout = pc::BankedLayout<bits_per_pixel>;

    explicit PackedScreen(MutableBytes memory) : memory_(memory) {}

    static constexpr int bytes_for(int pixels) { return pixels / Layout::pixels_per_byte; }

    /// The bytes of the area's line `index`.
    MutableBytes line(Rect area, int index) const {
        return memory_.subspan(Layout::screen_address({area.left, area.top + index}),
                               bytes_for(area.width));
    }

    void copy_in(Rect area, Bytes image) const {
        for (int index = 0; index < area.height; ++index) {
            const MutableBytes to = line(area, index);
            std::memcpy(to.data(), image.subspan(index * to.size(), to.size()).data(), to.size());
        }
    }

    void copy_out(Rect area, MutableBytes image) const {
        for (int index = 0; index < area.height; ++index) {
            std::ranges::copy(line(area, index), image.begin() + index * bytes_for(area.width));
        }
    }

    void copy_from(PackedScreen other, Rect area) const {
        for (int index = 0; index < area.height; ++index) {
            std::ranges::copy(other.line(area, index), line(area, index).begin());
        }
    }

    /// At any x and of any width.
    void fill(Rect area, Colour colour) const {
        change_pixels(area, [colour](int, int) { return solid_byte<bits_per_pixel>(colour); });
    }

    /// At any x and of any width.
    void xor_with(Rect area, Colour colour) const {
        change_pixels(area, [this, colour](int column, int y) {
            return byte_at(column, y) ^ solid_byte<bits_per_pixel>(colour);
        });
    }

    /// Gives the area what lies `distance` lines below it. At any x and of any width.
    void pull_up(Rect area, int distance) const {
        change_pixels(
            area, [this, distance](int column, int y) { return byte_at(column, y + distance); });
    }

    /// Gives `ink` to the pixels whose bit is set in a one-bit image.
    void paint_stencil(Rect area, Bytes image, Colour ink) const {
        const u8 solid = solid_byte<bits_per_pixel>(ink);
        const int pitch = area.width / 8;
        for (int index = 0; index < area.height; ++index) {
            auto to = line(area, index).begin();
            for (const u8 bits : image.subspan(index * pitch, pitch)) {
                for (const u8 mask : widened_bits<bits_per_pixel>[bits]) {
                    blend(*to++, solid, mask);
                }
            }
        }
    }

private:
    static void blend(u8& byte, int value, u8 mask) {
        byte = static_cast<u8>((byte & ~mask) | (value & mask));
    }

    u8& byte_at(int column, int y) const {
        return memory_[Layout::screen_address({0, y}) + column];
    }

    /// Top line first, takes the area's pixels from the bytes that `new_byte(column, y)` gives.
    template <typename NewByte>
    void change_pixels(Rect area, NewByte new_byte) const {
        for (const ByteStrip strip : window_byte_span(area, bits_per_pixel)) {
            for (int y = area.top; y < area.bottom(); ++y) {
                const MutableBytes bytes = line(whole_screen, y);
                for (int column = strip.first; column < strip.first + strip.count; ++column) {
                    blend(bytes[column], new_byte(column, y), strip.mask);
                }
            }
        }
    }

    MutableBytes memory_;
};

} // namespace brackmoor
