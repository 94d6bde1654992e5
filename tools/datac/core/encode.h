// The layouts in which the game's files hold images. In all of them the leftmost pixel is in a
// byte's highest bits. An image whose width or colours do not fit the layout is a mistake of the
// calling topic, and throws std::invalid_argument.
#pragma once

#include "datac/core/image.h"
#include "video/images.h"

#include <array>

namespace brackmoor::datac {

using Data = std::vector<u8>;

/// A full-screen picture's own colours.
using PicturePalette = std::array<Rgb, colour_count>;
/// The VGA driver multiplies a component by 5, so one more would overflow the DAC's six bits.
inline constexpr int brightest_component = 12;

void append(Data& data, Bytes more);
/// Low byte first.
void append_word(Data& data, int word);

/// Colours 0 and 1, a bit a pixel: fonts and masks.
Data encode_one_bit(const Image& image);
/// All of plane 0, then all of planes 1, 2 and 3: blocks, sprites and the mini-map.
Data encode_plane_sequential(const Image& image);
/// Line by line, each line as its four planes: icons, faces and panels.
Data encode_row_planar(const Image& image);
/// A 320 x 200 picture before packing: the palette, then the planes.
Data encode_planar_picture(const Image& image, const PicturePalette& palette);

/// Colours 0-3; each 16 pixels as two bytes of plane 0, then two of plane 1.
Data encode_cga_two_plane(const Image& image);
/// Colours 0-3 and `transparent`; each 16 pixels as four packed bytes, then four of keep mask.
Data encode_cga_overlay(const Image& image, u8 transparent);
/// A 320 x 200 picture in colours 0-3 before packing: both banks of video memory.
Data encode_cga_screen(const Image& image);

/// The images one after another, each laid out by `encode`.
template <typename Encode>
Data encode_each(std::span<const Image> images, Encode encode) {
    Data data;
    for (const Image& image : images) {
        append(data, encode(image));
    }
    return data;
}

} // namespace brackmoor::datac
