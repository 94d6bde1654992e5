// The paint box of a drawing: its sixteen colours, and the named tones that are mixed from them.
// Each tone says what it is in sixteen colours and, after the bar, in the CGA's four.
//
//     colour 13  9 5 2  ega 6  darker 14  lighter 8
//     pattern rows ff 00
//     tone ink    0                            | k
//     tone oak    13+14                        | m+k:25
//     tone glass  9+2:rows                     | c+w:rows
//     tone wall   4>15 15>2  along 0 0 0 90    | c c+w:25
//     tone pool   light>-    around 90 40 30 9 | w+-:25 -
//
// colour   A number and its VGA components, 0-12. Optional: the colour, 0-15, that the EGA shows
//          instead (for previews), and what `dark` and `light` turn it into.
// pattern  Rows of eight pixels in hexadecimal; a set bit takes a mix's second ink.
// ink      A colour number, or k, c, m, w after the bar. Three more are relative to what lies
//          beneath: `-` leaves it, `dark` and `light` step it. A tone with any of these is a glaze.
// mix      `a`, `a+b` (a chequer), `a+b:25` (that per cent of b), or `a+b:pattern`.
//          `a>b` is short for `a a+b:25 a+b a+b:75 b`.
// tone     One mix, or several that share out equally the way `along x1 y1 x2 y2` or outwards
//          `around x y rx ry`. The outermost mixes go on for ever. Places are in the finished
//          picture's pixels, whatever transforms the shapes are under.
//
// A mix that repeats within a byte (eight pixels; four on the CGA) packs as well as a plain colour.
// What costs bytes is change along a row, plane by plane: a picture that keeps to the odd colours,
// say, gets one of its four planes for nothing.
#pragma once

#include "datac/core/encode.h"
#include "datac/core/source_text.h"

#include <optional>

namespace brackmoor::datac {

/// No place in a drawing or its paint box lies further from the origin.
inline constexpr int furthest_coordinate = 2000;

struct Ink {
    enum class Kind : u8 { colour, clear, dark, light };

    Kind kind = Kind::colour;
    u8 colour = 0;

    friend constexpr bool operator==(Ink, Ink) = default;
};

struct Mix {
    Ink first;
    Ink second;
    /// Rows of eight pixels; a set bit takes the second ink.
    Data pattern;

    friend bool operator==(const Mix&, const Mix&) = default;
};

struct Gradient {
    bool radial = false;
    Point origin;
    /// The far end of a straight gradient, or the radii of a radial one.
    Point reach{0, 1};

    /// Which of `bands` equal bands holds the pixel.
    int band_at(Point pixel, int bands) const;
};

struct Tone {
    std::string name;
    /// By Depth.
    std::array<std::vector<Mix>, 2> mixes;
    Gradient gradient;

    bool is_glaze() const;
    Ink ink_at(Point pixel, Depth depth) const;
};

struct Tones {
    PicturePalette palette{};
    std::array<u8, colour_count> ega{};
    std::array<u8, colour_count> darker{};
    std::array<u8, colour_count> lighter{};
    std::vector<Tone> list;

    std::optional<std::size_t> find(std::string_view name) const;
    /// The colour that a tone gives to a pixel which had the colour `beneath`.
    u8 paint(std::size_t tone, Point pixel, Depth depth, u8 beneath) const;
};

Tones read_tones(const SourceText& source);

} // namespace brackmoor::datac
