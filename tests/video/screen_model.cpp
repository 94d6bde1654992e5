/*
 * Predicts the screen pixel by pixel, without the driver, from the contents of the data files. An
 * Ink gives the colour at a position within an area, and it also receives the old colour so that
 * it can leave it or mix with it. Small inks decode the file layouts, and the methods of
 * ScreenTest choose and combine them for the current adapter. expect() applies an ink to the
 * model, and screen_is_as_expected() compares the model with the real frame, so expectations must
 * be entered in the order in which things are drawn.
 */
#include "video/screen_model.h"

#include <algorithm>

namespace brackmoor {

namespace {

// The pitch leads from row to row within a plane, and the stride from one plane to the next.
// Together they describe both planar layouts.
Ink four_planes(Bytes image, int pitch, int plane_stride) {
    return [=](int x, int y, int) {
        int colour = 0;
        for (int plane = 0; plane < 4; ++plane) {
            colour |= bit_at(image.subspan(plane * plane_stride), pitch, x, y) << plane;
        }
        return colour;
    };
}

Ink two_planes(Bytes image, int width) {
    return [=](int x, int y, int) {
        // Sixteen pixels take four bytes, two for each plane. At width 32, pixel (20, 3) is bit 4
        // of the group at 3 * 8 + 4 = 28.
        const Bytes group = image.subspan(y * width / 4 + x / 16 * 4);
        return bit_at(group, 2, x % 16, 0) + 2 * bit_at(group, 2, x % 16, 1);
    };
}

int bit_pair(Bytes line, int x) {
    // The leftmost pixel is in the highest bits: 0x1B holds the pixels 0, 1, 2, 3.
    return line[x / 4] >> (6 - x % 4 * 2) & 3;
}

Ink data_and_keep(Bytes image, int width) {
    return [=](int x, int y, int old) {
        // Each group of 16 pixels has four bytes of colour and then four bytes of keep bits. A
        // keep pair of 3 retains the old pixel under the colour, and 0 replaces it.
        const Bytes groups = image.subspan(y * width / 2 + x / 16 * 8);
        return (old & bit_pair(groups.subspan(4), x % 16)) | bit_pair(groups, x % 16);
    };
}

Ink without_colour_0(const Ink& ink) {
    // The lambda holds a copy of the ink, so it outlives the argument and inks can be nested.
    return [=](int x, int y, int old) { return ink(x, y, old) != 0 ? ink(x, y, old) : old; };
}

/// Covers what lies next to a set pixel in the same half of a 16 x 16 image.
Ink outlined(const Ink& ink) {
    return [=](int x, int y, int old) {
        // The halves do not affect each other: a set pixel at x = 7 gives no outline at x = 8. The
        // limits also keep the search inside the image.
        const Rect half{x / 8 * 8, 0, 8, 16};
        for (int index = 0; index < 9; ++index) {
            const Point near{x + index % 3 - 1, y + index / 3 - 1};
            if (half.contains(near) && ink(near.x, near.y, 0) != 0) {
                // An empty pixel beside a set one returns 0 here and becomes the black outline.
                return ink(x, y, 0);
            }
        }
        return old;
    };
}

} // namespace

Ink solid(int colour) {
    return [=](int, int, int) { return colour; };
}

bool bit_at(Bytes image, int pitch, int x, int y) {
    // Bit 7 is the leftmost pixel. With a pitch of 2, pixel (10, 3) is bit 0x20 of byte 7.
    return (image[y * pitch + x / 8] & 0x80 >> x % 8) != 0;
}

std::string screen_name(const testing::TestParamInfo<ScreenKind>& info) {
    return std::array{"ega", "vga", "tandy", "cga"}[number_of(info.param)];
}

// The model starts as a copy of the noise on screen, so whatever a test does not mention must stay
// as it is.
ScreenTest::ScreenTest() {
    rig.scribble();
    const Bytes pixels = rig.frame().pixels;
    expected.assign(pixels.begin(), pixels.end());
}

int ScreenTest::pick(int for_planar, int for_tandy, int for_cga) const {
    if (planar()) {
        return for_planar;
    }
    return tandy() ? for_tandy : for_cga;
}

// Parts outside the screen are skipped, as the drivers are expected to clip them. Colours are cut
// to what the adapter can show, so 14 becomes 2 on the CGA.
void ScreenTest::expect(Rect area, const Ink& ink) {
    for (int y = area.top; y < area.bottom(); ++y) {
        for (int x = area.left; x < area.right(); ++x) {
            if (whole_screen.contains({x, y})) {
                u8& pixel = expected[y * 320 + x];
                pixel = static_cast<u8>(ink(x - area.left, y - area.top, pixel) & (cga() ? 3 : 15));
            }
        }
    }
}

testing::AssertionResult ScreenTest::screen_is_as_expected() {
    const auto [wanted, shown] = std::ranges::mismatch(expected, rig.frame().pixels);
    if (wanted != expected.end()) {
        const auto index = wanted - expected.begin();
        return testing::AssertionFailure() << "pixel (" << index % 320 << ", " << index / 320
                                           << ") is " << +*shown << ", not " << +*wanted;
    }
    // A drawing routine can get its pixels right and still leave registers set that would spoil
    // the next one.
    if (rig.machine.video().hardware().planar.registers() != pc::PlanarRegisters{}) {
        return testing::AssertionFailure() << "the card was not left in its resting state";
    }
    return testing::AssertionSuccess();
}

Ink ScreenTest::row_planar(DataFile name, int index, int width, int height) const {
    return cga()
               ? two_planes(file(name).subspan(index * width * height / 4), width)
               : four_planes(file(name).subspan(index * width * height / 2), width / 2, width / 8);
}

Ink ScreenTest::sequential(DataFile name, int index, int width, int height) const {
    // The size of one plane in bytes, so four of them make an image.
    const int plane = width * height / 8;
    return cga() ? row_planar(name, index, width, height)
                 : four_planes(file(name).subspan(index * 4 * plane), width / 8, plane);
}

Ink ScreenTest::sprite(DataFile name, int index) const {
    if (cga() && name == DataFile::drunk_sprites) {
        // The CGA has these images in the pedestrian file, after its 36 pedestrians.
        return sprite(DataFile::pedestrian_sprites, 36 + index);
    }
    const Ink image = sequential(name, index, 16, 16);
    return cga() ? outlined(image) : without_colour_0(image);
}

Ink ScreenTest::identikit_layer(int index) const {
    if (cga()) {
        // The CGA splits the layers into two files of 32, so layer 33 is the second one in the
        // other file.
        const Bytes layers = file(index < 32 ? DataFile::identikit : DataFile::identikit_women);
        return data_and_keep(layers.subspan(index % 32 * 256), 32);
    }
    return without_colour_0(row_planar(DataFile::identikit, index, 32, 16));
}

Ink ScreenTest::icon(int number) const {
    if (number >= 50) {
        return row_planar(DataFile::hashed_heads, number - 50, 32, 24);
    }
    if (cga() && number == 0) {
        return solid(0);
    }
    // The CGA file has no image for icon 0, which is black there, so the numbers after it move
    // down by one.
    return row_planar(DataFile::icons, cga() ? number - 1 : number, 32, 24);
}

Ink ScreenTest::picture(DataFile name) const {
    const Bytes bytes = rig.unpacked_pictures.at(name);
    if (cga()) {
        return [=](int x, int y, int) {
            return bit_pair(bytes.subspan(y % 2 * 0x2000 + y / 2 * 80), x);
        };
    }
    return four_planes(bytes.subspan(32), 40, 8000);
}

Ink ScreenTest::dock_figure(int index, int width) const {
    if (cga()) {
        return data_and_keep(file(DataFile::dock_people).subspan(index * 2048), width);
    }
    return without_colour_0([this, index](int x, int y, int) {
        // The figure is made of images 32 pixels wide. Figure 0 uses images 0 and 1, and figure 1,
        // being wider, uses 2 to 4.
        return row_planar(DataFile::dock_people, 2 * index + x / 32, 32, 64)(x % 32, y, 0);
    });
}

/// The 24 x 16 pixels from the start of the byte that holds `at_x`.
Ink ScreenTest::pointer(int at_x) const {
    const int shift = at_x % pick(8, 2, 4);
    if (cga()) {
        return [shift, arrow = sprite(DataFile::pointer, 0)](int x, int y, int old) {
            return x >= shift && x < shift + 16 ? arrow(x - shift, y, old) : old;
        };
    }
    // The file holds the pointer already shifted, 240 bytes for each shift: a mask of 48 and four
    // planes of 48.
    const Bytes image = file(DataFile::pointer).subspan(shift * 240);
    if (tandy()) {
        return without_colour_0(four_planes(image.subspan(48), 3, 48));
    }
    return [=](int x, int y, int old) {
        // The mask keeps or blackens the old pixel, and the image then sets plane 0 only.
        return (bit_at(image, 3, x, y) ? old : 0) | int{bit_at(image.subspan(48), 3, x, y)};
    };
}

} // namespace brackmoor
