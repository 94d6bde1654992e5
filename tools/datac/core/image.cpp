/*
 * Derives pictures from one another pixel by pixel. Most operations build a new image through
 * `make_image`, while pasting and overlaying change the target through one shared loop. Reading
 * outside an image throws, but drawing outside it is clipped.
 */
#include "datac/core/image.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace brackmoor::datac {
namespace {

void draw(Image& target, const Image& image, Point top_left, std::optional<u8> transparent) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Point place = top_left + Point{x, y};
            // An empty `transparent` equals no colour, so a paste copies every pixel. The bounds
            // test comes before `at`, which would throw for a place outside.
            if (image.at(x, y) != transparent && target.bounds().contains(place)) {
                target.at(place.x, place.y) = image.at(x, y);
            }
        }
    }
}

// Width and height change places, and the left column, read upwards, becomes the top row. For an
// image 2 wide and 3 high, the new (0, 0) comes from (0, 2).
Image turned_clockwise(const Image& image) {
    return make_image(image.height(), image.width(),
                      [&](int x, int y) { return image.at(y, image.height() - 1 - x); });
}

} // namespace

Image::Image(int width, int height, u8 colour)
    : width_(width), height_(height), pixels_(width * height, colour) {}

std::size_t Image::index_of(int x, int y) const {
    // Both coordinates are checked, as the index alone would not show the mistake: in an image 16
    // wide, (16, 0) would land on (0, 1).
    if (!bounds().contains({x, y})) {
        throw std::out_of_range("a pixel outside the image");
    }
    return y * width_ + x;
}

Image Image::cropped(Rect area) const {
    return make_image(area.width, area.height,
                      [&](int x, int y) { return at(area.left + x, area.top + y); });
}

// The cell sizes must be above zero and divide the sheet. A cell that sticks out over the edge
// makes `cropped` throw.
std::vector<Image> Image::cells(int cell_width, int cell_height) const {
    std::vector<Image> result;
    for (int top = 0; top < height_; top += cell_height) {
        for (int left = 0; left < width_; left += cell_width) {
            result.push_back(cropped({left, top, cell_width, cell_height}));
        }
    }
    return result;
}

Image Image::mirrored() const {
    return make_image(width_, height_, [&](int x, int y) { return at(width_ - 1 - x, y); });
}

Image Image::flipped() const {
    return make_image(width_, height_, [&](int x, int y) { return at(x, height_ - 1 - y); });
}

Image Image::rotated(int quarter_turns) const {
    Image result = *this;
    // The mask reduces any count to 0-3 turns: -1 becomes 3, and 5 becomes 1.
    for (int turn = 0; turn < (quarter_turns & 3); ++turn) {
        result = turned_clockwise(result);
    }
    return result;
}

Image Image::recoloured(Bytes colours) const {
    Image result = *this;
    // Each pixel is looked up once, so a table of 1, 0 exchanges the two colours. Two calls of the
    // other overload would merge them.
    for (u8& colour : result.pixels_) {
        if (colour < colours.size()) {
            colour = colours[colour];
        }
    }
    return result;
}

Image Image::recoloured(u8 from, u8 to) const {
    Image result = *this;
    std::replace(result.pixels_.begin(), result.pixels_.end(), from, to);
    return result;
}

void Image::paste(const Image& image, Point top_left) {
    draw(*this, image, top_left, std::nullopt);
}

void Image::overlay(const Image& image, Point top_left, u8 transparent) {
    draw(*this, image, top_left, transparent);
}

} // namespace brackmoor::datac
