// The sprites and the interface, read back from the files as the game would find them.

#include "datac/topics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brackmoor::datac {
namespace {

// Unit steps up, right, down and left, with y growing downwards. The index is a heading, so
// (heading + 1) % 4 is the direction on its right.
constexpr std::array<Point, 4> forwards{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// The leftmost pixel is the top bit: x 10 is bit 5 of the second byte.
int bit_at(Bytes bytes, int first_byte, int x) {
    return bytes[first_byte + x / 8] >> (7 - x % 8) & 1;
}

Image decode_planes(Bytes bytes, int width, int height, int planes) {
    return make_image(width, height, [&](int x, int y) {
        int colour = 0;
        for (int plane = 0; plane < planes; ++plane) {
            // Each plane is stored whole, one after the other. In a 16 x 16 image, row 3 of plane
            // 2 starts at (2 * 16 + 3) * 16 / 8 = byte 70. The width must be a multiple of 8.
            colour |= bit_at(bytes, (plane * height + y) * width / 8, x) << plane;
        }
        return colour;
    });
}

/// How far the middle of a sprite's pixels lies from the middle of its cell, along `direction`.
double offset_along(const Image& sprite, Point direction) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (sprite.at(x, y) != 0) {
                // 7.5 is the middle of a cell 16 pixels wide, so the result holds for 16 x 16
                // sprites only.
                sum += (x - 7.5) * direction.x + (y - 7.5) * direction.y;
                ++count;
            }
        }
    }
    // A blank sprite gives 0 / 0, which is not a number and makes the comparisons in the tests
    // fail.
    return sum / count;
}

class Sprites : public testing::Test {
protected:
    Sprites() {
        compile_vehicles(sources, output);
        compile_sprites(sources, output);
        compile_interface(sources, output);
    }

    // Counts in blocks of equal size from the start of the file, so the same index means another
    // place when size differs.
    Bytes nth(const std::string& file, std::size_t index, std::size_t size) const {
        return Bytes(output.file(file)).subspan(index * size, size);
    }

    Image sprite(const std::string& file, int index) const {
        return decode_planes(nth("graphics/" + file, index, 128), 16, 16, 4);
    }

    Sources sources{BRACKMOOR_ASSETS_DIR};
    Output output;
};

TEST_F(Sprites, VehiclesParkOnTheirRightAndOvertakeOnTheirLeft) {
    for (const auto& [file, looks] :
         {std::pair{"allcars.ega", 15}, {"newofcar.ega", 3}, {"swatvan.ega", 1}}) {
        for (int n = 0; n < looks * 4; ++n) {
            // A look has 16 images, in groups of four headings. For n = 5 that is look 1, heading
            // 1, where image 25 must lie to the left and image 29 to the right.
            const int first = n / 4 * 16;
            const int heading = n % 4;
            SCOPED_TRACE(testing::Message() << file << " look " << n / 4 << " heading " << heading);
            const Point right = forwards[(heading + 1) % 4];
            EXPECT_LT(offset_along(sprite(file, first + 8 + heading), right), -2);
            EXPECT_GT(offset_along(sprite(file, first + 12 + heading), right), 2);
        }
    }
}

TEST_F(Sprites, WalkersAdvanceThroughTheCellStepByStep) {
    for (const auto& [file, looks] :
         {std::pair{"officers.ega", 1}, {"allpedest.ega", 4}, {"drunk.ega", 1}}) {
        for (int look = 0; look < looks; ++look) {
            // A look takes 9 images: 0 to 3 walk down and 4 to 7 walk right. Step 3 is left out
            // because the image after it walks in another direction.
            for (const int step : {0, 1, 2, 4, 5, 6}) {
                const Point onwards = forwards[step < 4 ? 2 : 1];
                EXPECT_GT(offset_along(sprite(file, look * 9 + step + 1), onwards),
                          offset_along(sprite(file, look * 9 + step), onwards) + 1)
                    << file << " look " << look << " step " << step;
            }
        }
    }
}

TEST_F(Sprites, SignalsStandAtTheKerbOfTheirLane) {
    struct Signal {
        const char* file;
        int image;
        int lane_heading;
    };
    for (const Signal signal : {Signal{"alllight.ega", 0, 2},
                                {"alllight.ega", 3, 3},
                                {"alllight.ega", 6, 0},
                                {"alllight.ega", 9, 1},
                                {"trsignal.ega", 0, 1},
                                {"trsignal.ega", 3, 3}}) {
        // For lane heading 2, down the screen, the right hand is forwards[3], so the signal must
        // stand more than two pixels left of the middle.
        const Point right = forwards[(signal.lane_heading + 1) % 4];
        EXPECT_GT(offset_along(sprite(signal.file, signal.image), right), 2)
            << signal.file << " image " << signal.image;
    }
}

TEST_F(Sprites, ThePointerIsALightArrowWithADarkOutlineAtEveryShift) {
    const Image arrow = sources.image("interface/pointer.xpm", {16, 16});
    for (int shift = 0; shift < 8; ++shift) {
        // A shift takes 240 bytes: a mask of 24 * 16 / 8 = 48, then four planes of 48. The width
        // of 24 leaves room for 16 pixels moved by up to 7.
        const Bytes bytes = nth("graphics/mouseptr.rot", shift, 240);
        const Rect place{shift, 0, 16, 16};
        const Image keep = decode_planes(bytes, 24, 16, 1);
        // The Tandy draws all four planes, which leave the outermost line to the mask.
        EXPECT_EQ(decode_planes(bytes.subspan(48), 24, 16, 4).cropped(place),
                  arrow.recoloured(10, 0));
        EXPECT_EQ(keep.at(shift, 0), 0) << "the tip is at the pointer's place";
        // Counted over all 24 columns, so a clear mask bit beside the arrow would show as well.
        EXPECT_EQ(std::ranges::count(keep.pixels(), 0),
                  std::ssize(arrow.pixels()) - std::ranges::count(arrow.pixels(), 0));
        // EGA and VGA draw only the first plane.
        const Image light = decode_planes(bytes.subspan(48), 24, 16, 1);
        // Row 3 of the arrow starts with a dark outline pixel, followed by a light one.
        EXPECT_EQ(light.at(shift, 3), 0);
        EXPECT_EQ(light.at(shift + 1, 3), 1);
    }
}

TEST_F(Sprites, TheTickerIsBlackOnWhiteOverTheRadioPanel) {
    const Image under =
        sources.image("interface/panel_radio.xpm", {160, 64}).cropped({0, 2, 160, 8});
    EXPECT_LE(std::ranges::max(under.pixels()), 1);
}

TEST_F(Sprites, ImagesLieWhereEachBuildLooksForThem) {
    struct Place {
        std::string sheet;
        ImageRules rules;
        Rect area;
        std::string file;
        std::size_t index;
    };
    // The index counts pieces of the encoded image's own size from the start of the file. The same
    // area of the head icons is piece 31 in one directory and 30 in the other.
    const Place places[] = {
        {"faces/head_icons", {288, 24}, {0, 0, 32, 24}, "graphics/icons.dat", 31},
        {"faces/head_icons_cga", {288, 24}, {0, 0, 32, 24}, "cgagraph/icons.dat", 30},
        {"interface/icons_cga", {160, 240}, {128, 216, 32, 24}, "cgagraph/icons.dat", 48},
        {"interface/panel_radio", {160, 64}, {0, 0, 32, 64}, "graphics/pcpanels.dat", 10},
        {"interface/panel_radio_cga", {160, 64}, {0, 0, 32, 64}, "cgagraph/pcpanels.dat", 12},
        {"sprites/walkers_cga", {144, 96}, {0, 80, 16, 16}, "cgagraph/allpedest.ega", 36},
    };
    for (const Place& place : places) {
        const Image image = sources.image(place.sheet + ".xpm", place.rules).cropped(place.area);
        const Data expected =
            place.file.starts_with("cga") ? encode_cga_two_plane(image) : encode_row_planar(image);
        EXPECT_TRUE(std::ranges::equal(nth(place.file, place.index, expected.size()), expected))
            << place.sheet;
    }
}

} // namespace
} // namespace brackmoor::datac
