// A picture of colour numbers, and the ways of deriving one picture from another.
#pragma once

#include "base/geometry.h"
#include "base/types.h"

#include <span>
#include <string_view>
#include <vector>

namespace brackmoor::datac {

/// Red, green and blue; their range depends on where the colour is used.
struct Rgb {
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

/// Every picture is made twice: for the sixteen-colour adapters, and in the CGA's four colours.
enum class Depth { sixteen_colours, cga };

/// How the sources write the CGA's black, cyan, magenta and white.
inline constexpr std::string_view cga_letters = "kcmw";

class Image {
public:
    Image() = default;
    Image(int width, int height, u8 colour = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    /// A place outside the image throws std::out_of_range.
    u8& at(int x, int y) { return pixels_[index_of(x, y)]; }
    u8 at(int x, int y) const { return pixels_[index_of(x, y)]; }
    /// Row after row from the top.
    Bytes pixels() const { return pixels_; }
    MutableBytes pixels() { return pixels_; }

    Image cropped(Rect area) const;
    /// Cuts a sheet into cells, in reading order.
    std::vector<Image> cells(int cell_width, int cell_height) const;
    /// Left and right exchanged.
    Image mirrored() const;
    /// Top and bottom exchanged.
    Image flipped() const;
    /// Turned clockwise; a negative count turns the other way.
    Image rotated(int quarter_turns) const;
    /// Colour c becomes `colours[c]`; colours past the end of the table stay.
    Image recoloured(Bytes colours) const;
    Image recoloured(u8 from, u8 to) const;

    /// Copies all of `image` here. What falls outside is lost.
    void paste(const Image& image, Point top_left);
    /// As paste, but pixels of the transparent colour leave what is under them.
    void overlay(const Image& image, Point top_left, u8 transparent = 0);

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t index_of(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<u8> pixels_;
};

using Images = std::vector<Image>;

/// The image whose pixel (x, y) has the colour `colour_at(x, y)`.
template <typename ColourAt>
Image make_image(int width, int height, ColourAt colour_at) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = static_cast<u8>(colour_at(x, y));
        }
    }
    return image;
}

} // namespace brackmoor::datac
