/*
 * Turns images into the byte layouts of the game's files. The public functions check size and
 * colours, then share a few helpers: one cuts the image into runs of pixels, another packs one or
 * two bits of each pixel into bytes. The planar layouts differ in whether the loop over planes
 * lies outside the loop over runs or inside it.
 */
#include "datac/core/encode.h"

#include <algorithm>
#include <stdexcept>

namespace brackmoor::datac {
namespace {

constexpr int ega_planes = 4;
constexpr int cga_planes = 2;
constexpr int cga_group_width = 16;

void require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::invalid_argument(complaint);
    }
}

// Shifting out the bits that the planes can hold must leave nothing: with four planes 15 passes
// and 16 fails.
void require_colours(const Image& image, int planes) {
    require(std::ranges::all_of(image.pixels(), [&](u8 colour) { return colour >> planes == 0; }),
            "an image has a colour that its layout cannot hold");
}

/// Calls `visit` with each run of `length` pixels, in reading order.
template <typename Visit>
void for_each_run(const Image& image, int length, Visit visit) {
    // With a width of whole runs, no run crosses from one row into the next. A length of zero,
    // which `encode_row_planar` would pass for an image without width, is refused before the
    // division.
    require(length > 0 && image.width() % length == 0, "an image's width does not fit its layout");
    for (std::size_t first = 0; first < image.pixels().size(); first += length) {
        visit(image.pixels().subspan(first, length));
    }
}

/// Appends `bits` bits of each pixel, starting at bit `lowest` of its colour.
void append_bits(Data& data, Bytes pixels, int lowest, int bits) {
    // `bits` must divide 8. With one bit from `lowest` 1, the colours 2, 0, 3, 1, 0, 0, 0, 2 give
    // 10100001, or 0xA1.
    const int pixels_per_byte = 8 / bits;
    require(pixels.size() % pixels_per_byte == 0, "an image's width is not whole bytes");
    for (std::size_t first = 0; first < pixels.size(); first += pixels_per_byte) {
        int byte = 0;
        for (const u8 colour : pixels.subspan(first, pixels_per_byte)) {
            byte = byte << bits | (colour >> lowest & ((1 << bits) - 1));
        }
        data.push_back(static_cast<u8>(byte));
    }
}

void append_packed(Data& data, Bytes pixels) {
    append_bits(data, pixels, 0, cga_planes);
}

Data encode_planes_in_turn(const Image& image, int planes) {
    require_colours(image, planes);
    Data data;
    for (int plane = 0; plane < planes; ++plane) {
        // Eight pixels at one bit each make one byte, so the width must be a multiple of 8.
        for_each_run(image, 8, [&](Bytes run) { append_bits(data, run, plane, 1); });
    }
    return data;
}

// The planes alternate after every `run_length` pixels, which must be a multiple of 8 for each
// plane's share to be whole bytes.
Data encode_planes_interleaved(const Image& image, int planes, int run_length) {
    require_colours(image, planes);
    Data data;
    for_each_run(image, run_length, [&](Bytes run) {
        for (int plane = 0; plane < planes; ++plane) {
            append_bits(data, run, plane, 1);
        }
    });
    return data;
}

} // namespace

// `more` must not be a view of `data` itself, because the insertion may move the bytes it refers
// to.
void append(Data& data, Bytes more) {
    data.insert(data.end(), more.begin(), more.end());
}

// Only the low 16 bits are kept: 0x1234 becomes 0x34, 0x12, and -1 becomes 0xFF, 0xFF.
void append_word(Data& data, int word) {
    data.push_back(low_byte(static_cast<u16>(word)));
    data.push_back(high_byte(static_cast<u16>(word)));
}

Data encode_one_bit(const Image& image) {
    return encode_planes_in_turn(image, 1);
}

Data encode_plane_sequential(const Image& image) {
    return encode_planes_in_turn(image, ega_planes);
}

Data encode_row_planar(const Image& image) {
    return encode_planes_interleaved(image, ega_planes, image.width());
}

Data encode_planar_picture(const Image& image, const PicturePalette& palette) {
    require(image.bounds() == whole_screen, "a picture must fill the screen");
    Data data;
    for (const Rgb colour : palette) {
        // The limit also lets green and blue share a byte: red 12, green 5, blue 3 become 0x0C,
        // 0x53.
        require(std::max({colour.red, colour.green, colour.blue}) <= brightest_component,
                "a picture's palette has a component above 12");
        data.push_back(colour.red);
        data.push_back(static_cast<u8>(colour.green << 4 | colour.blue));
    }
    append(data, encode_plane_sequential(image));
    return data;
}

Data encode_cga_two_plane(const Image& image) {
    return encode_planes_interleaved(image, cga_planes, cga_group_width);
}

Data encode_cga_overlay(const Image& image, u8 transparent) {
    constexpr u8 keep = 0b11;
    // The transparent colour may lie outside 0-3, so it is replaced before the check.
    require_colours(image.recoloured(transparent, 0), cga_planes);
    Data data;
    for_each_run(image, cga_group_width, [&](Bytes run) {
        std::array<u8, cga_group_width> colours{};
        std::array<u8, cga_group_width> mask{};
        for (int x = 0; x < cga_group_width; ++x) {
            // A transparent pixel is 0 in the colours and 3 in the mask, an opaque one its colour
            // and 0. With T transparent, the pixels 1, T, 3, T pack to 0x4C and the mask 0x33.
            colours[x] = run[x] == transparent ? 0 : run[x];
            mask[x] = run[x] == transparent ? keep : 0;
        }
        append_packed(data, colours);
        append_packed(data, mask);
    });
    return data;
}

Data encode_cga_screen(const Image& image) {
    constexpr int banks = 2;
    constexpr int bank_size = 0x2000;
    require(image.bounds() == whole_screen, "a picture must fill the screen");
    require_colours(image, cga_planes);
    Data data;
    for (int bank = 0; bank < banks; ++bank) {
        // Bank 0 takes the even lines and bank 1 the odd ones.
        for (int y = bank; y < image.height(); y += banks) {
            append_packed(data, image.pixels().subspan(y * image.width(), image.width()));
        }
        // A bank's 100 lines of 80 bytes fill 8000 of its 8192 bytes. The zeros added here make
        // the second bank start at 0x2000 and the whole 16384 bytes long.
        data.resize((bank + 1) * bank_size);
    }
    return data;
}

} // namespace brackmoor::datac
