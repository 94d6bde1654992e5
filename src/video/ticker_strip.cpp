/*
 * Scrolls a line of text by treating each of its eight rows as one long row of bits, with the
 * entering glyph to the right of the strip. A character is loaded, then shifted in a pixel at a
 * time. Rounding works on a copy, so it never scrolls along.
 */
#include "video/ticker_strip.h"

#include "video/fixed_font.h"

#include <algorithm>

namespace brackmoor {

namespace {

constexpr u8 background = 0xFF;

/// How many pixels each line loses at either end.
constexpr std::array<int, TickerStrip::lines> corner_pixels{2, 1, 0, 0, 0, 0, 1, 2};

/// Shifts `byte` left with `carry` entering, and returns the bit that leaves.
int shift_in(u8& byte, int carry) {
    const int leaving = byte >> 7;
    // With a carry of 1, 0x81 becomes 0x03 and a 1 leaves.
    byte = static_cast<u8>(byte << 1 | carry);
    return leaving;
}

} // namespace

void TickerStrip::reset_ticker_strip() {
    ticker_strip.fill(background);
    ticker_glyph.fill(background);
}

void TickerStrip::ticker_load_char(char character, Bytes font8) {
    ticker_glyph.fill(background);
    // The font marks ink with ones, the strip with zeros.
    std::ranges::transform(fixed_glyph(font8, character), ticker_glyph.begin(),
                           [](u8 ink) { return static_cast<u8>(~ink); });
}

void TickerStrip::ticker_shift() {
    for (int line = 0; line < lines; ++line) {
        // Ones refill the glyph, so shifts beyond the eighth bring in background.
        int carry = shift_in(ticker_glyph[line], 1);
        // Columns go from right to left, because the bit that leaves one byte enters its left
        // neighbour.
        for (int column = line_bytes - 1; column >= 0; --column) {
            carry = shift_in(ticker_strip[line * line_bytes + column], carry);
        }
    }
}

TickerStrip::Picture TickerStrip::with_rounded_ends() const {
    Picture picture = ticker_strip;
    for (int line = 0; line < lines; ++line) {
        const MutableBytes bytes = std::span{picture}.subspan(line * line_bytes, line_bytes);
        // For two pixels, 0xFF >> 2 = 0x3F clears the two leftmost bits, which turns them to ink.
        bytes.front() &= static_cast<u8>(background >> corner_pixels[line]);
        bytes.back() &= static_cast<u8>(background << corner_pixels[line]);
    }
    return picture;
}

} // namespace brackmoor
