/*
 * Recognises text in a frame by comparing pixels, in two ways. A grid row is cut into cells of 8
 * by 8 pixels, and their ink is looked up among the glyphs of `font8`. For the proportional font
 * the text is first laid out as lists of ink and background offsets, which are then tried at one
 * position after another.
 */
#include "support/screen_reader.h"

#include "base/geometry.h"

#include <algorithm>
#include <vector>

namespace brackmoor {
namespace {

constexpr int grid_cell_size = 8;

// Does not check `at`: callers must stay inside the frame.
u8 pixel_at(const host::Frame& frame, Point at) {
    return frame.pixels[at.y * frame.width + at.x];
}

char read_grid_cell(const host::Frame& frame, Bytes font8, Point at) {
    std::array<u8, grid_cell_size> ink{};
    for (int y = 0; y < grid_cell_size; ++y) {
        for (int x = 0; x < grid_cell_size; ++x) {
            // The leftmost pixel ends in the top bit: ink at x = 0 and x = 7 gives 0x81.
            ink[y] = static_cast<u8>(ink[y] << 1 | int{pixel_at(frame, at + Point{x, y}) != 0});
        }
    }
    // Glyph 0 is the space, glyph 1 the '!'. The first match wins.
    for (std::size_t glyph = 0; glyph < font8.size() / grid_cell_size; ++glyph) {
        if (std::ranges::equal(font8.subspan(glyph * grid_cell_size, grid_cell_size), ink)) {
            return static_cast<char>(' ' + glyph);
        }
    }
    return '?';
}

struct Lettering {
    int width = 0;
    std::vector<Point> ink;
    std::vector<Point> background;
};

Lettering set_in_type(const PropFont& font, std::string_view text) {
    Lettering lettering;
    for (const char character : text) {
        const PropFont::Glyph glyph = font.glyph(character);
        for (int x = 0; x < glyph.width; ++x) {
            for (int y = 0; y < PropFont::height; ++y) {
                // A glyph is stored in strips 8 pixels wide, `height` bytes each: x = 9, y = 2 is
                // byte height + 2, bit 0x40.
                const bool is_ink =
                    (glyph.columns[x / 8 * PropFont::height + y] & 0x80 >> x % 8) != 0;
                (is_ink ? lettering.ink : lettering.background).push_back({lettering.width + x, y});
            }
        }
        lettering.width += glyph.width;
    }
    return lettering;
}

bool stands_at(const host::Frame& frame, const Lettering& lettering, Point at) {
    // Needs some ink, which the loop in contains_text makes sure of.
    const u8 colour = pixel_at(frame, at + lettering.ink.front());
    const auto has_colour = [&](Point offset) { return pixel_at(frame, at + offset) == colour; };
    return std::ranges::none_of(lettering.background, has_colour) &&
           std::ranges::all_of(lettering.ink, has_colour);
}

} // namespace

std::string read_grid_row(const host::Frame& frame, Bytes font8, int row) {
    std::string text;
    for (int x = 0; x < frame.width; x += grid_cell_size) {
        text += read_grid_cell(frame, font8, {x, row * grid_cell_size});
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text goes.
    return text.erase(text.find_last_not_of(' ') + 1);
}

bool contains_text(const host::Frame& frame, const PropFont& font, std::string_view text) {
    const Lettering lettering = set_in_type(font, text);
    for (int y = 0; y + PropFont::height <= frame.height && !lettering.ink.empty(); ++y) {
        for (int x = 0; x + lettering.width <= frame.width; ++x) {
            if (stands_at(frame, lettering, {x, y})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace brackmoor
