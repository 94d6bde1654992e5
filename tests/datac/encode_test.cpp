/*
 * Checks, byte by byte, how pictures become the game's files: operations on images, the layouts of
 * planes and screens, run-length packing and the book of expected files. Expected bytes are
 * written out by hand from tiny inputs, with pixels given as hexadecimal digits, so a layout can
 * be followed bit by bit. Input that a layout can't hold must be refused with an exception.
 */
#include "datac/core/encode.h"
#include "datac/core/output.h"
#include "datac/core/run_length.h"
#include "refusal.h"

#include <gmock/gmock.h>

#include <numeric>

namespace brackmoor::datac {
namespace {

using testing::HasSubstr;

/// One hexadecimal digit a pixel.
Image image_of(const std::vector<std::string>& rows) {
    return make_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                      [&](int x, int y) { return std::stoi(rows[y].substr(x, 1), nullptr, 16); });
}

TEST(Image, DerivesOnePictureFromAnother) {
    const Image image = image_of({"120", "345"});
    EXPECT_EQ(image.mirrored(), image_of({"021", "543"}));
    EXPECT_EQ(image.flipped(), image_of({"345", "120"}));
    // A positive turn is clockwise: the left column, read upwards as 3 and 1, becomes the top row.
    EXPECT_EQ(image.rotated(1), image_of({"31", "42", "50"}));
    EXPECT_EQ(image.rotated(-1), image_of({"05", "24", "13"}));
    // The table is indexed by the old colour: 0 becomes 9, 1 becomes 2 and 2 becomes 1. Colours
    // past its end, here 3 to 5, stay as they are.
    EXPECT_EQ(image.recoloured(Data{9, 2, 1}), image_of({"219", "345"}));
    EXPECT_EQ(image_of({"1234", "5678"}).cells(2, 1)[1], image_of({"34"}));
    EXPECT_THROW(image.cropped({2, 0, 2, 1}), std::out_of_range);

    Image pasted(3, 2, 7);
    Image overlaid = pasted;
    // What falls outside is cut off, so only 20 of the row 120 lands. Pasting copies the 0 as
    // well, while overlaying lets the 7 below show through.
    pasted.paste(image, {-1, 1});
    overlaid.overlay(image, {-1, 1});
    EXPECT_EQ(pasted, image_of({"777", "207"}));
    EXPECT_EQ(overlaid, image_of({"777", "277"}));
}

TEST(Encode, PutsEachPlaneInItsPlace) {
    const Image sixteen = image_of({"1200000000000004", "800000000000000F"});
    EXPECT_EQ(encode_plane_sequential(sixteen),
              (Data{0x80, 0, 0, 1, 0x40, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0x80, 1}));
    EXPECT_EQ(encode_row_planar(sixteen),
              (Data{0x80, 0, 0x40, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0x80, 1}));
    // The two planes alternate every 16 pixels: 2 bytes of the low bit, then 2 of the high bit.
    EXPECT_EQ(encode_cga_two_plane(image_of({"12000000000000030000000020000001"})),
              (Data{0x80, 1, 0x40, 1, 0, 1, 0, 0x80}));
    // Pixels 1, 2, 3, 0 pack to 01 10 11 00, which is 0x6C. Colour 4 is the transparent one: it
    // leaves 0 in the picture and sets both its bits in the mask that follows.
    EXPECT_EQ(encode_cga_overlay(image_of({"1230444400000004"}), 4),
              (Data{0x6C, 0, 0, 0, 0, 0xFF, 0, 3}));
}

TEST(Encode, LaysOutWholeScreens) {
    Image screen(320, 200);
    screen.at(5, 3) = 2;

    Data planar(32'032);
    planar[2] = 0x0C;
    planar[3] = 0x34;
    // Colour 2 lies in the second plane, after 32 bytes of palette and one plane of 8,000. Row 3
    // starts 120 bytes in, and x = 5 is bit 0x04 of its first byte.
    planar[32 + 8'000 + 3 * 40] = 0x04;
    EXPECT_EQ(encode_planar_picture(screen, {Rgb{}, Rgb{12, 3, 4}}), planar);

    Data banked(16'384);
    // Odd rows fill the second bank at 0x2000, so row 3 is the second row there. Pixel 5 is the
    // second pair of bits in byte 1.
    banked[0x2000 + 80 + 1] = 0x20;
    EXPECT_EQ(encode_cga_screen(screen), banked);
}

TEST(Encode, RefusesWhatTheLayoutCannotHold) {
    EXPECT_THROW(encode_one_bit(Image(8, 1, 2)), std::invalid_argument);
    EXPECT_THROW(encode_plane_sequential(Image(12, 2)), std::invalid_argument);
    EXPECT_THROW(encode_row_planar(Image(12, 2)), std::invalid_argument);
    EXPECT_THROW(encode_cga_overlay(Image(16, 1, 5), 4), std::invalid_argument);
    EXPECT_THROW(encode_planar_picture(Image(320, 200), {Rgb{0, 13, 0}}), std::invalid_argument);
}

TEST(RunLength, PacksOnlyRunsThatGainAndSplitsLongOnes) {
    Data bytes{0, 7, 7, 7, 8, 8, 8, 8};
    bytes.insert(bytes.end(), 257, 9);
    // The first byte names the escape, here 1, the lowest value not in the input. A run costs 3
    // bytes, so three 7s stay plain and four 8s are packed. The 257 nines split into 255 and two
    // plain ones, and escape, 0, 0 ends the data.
    EXPECT_EQ(pack_run_length(bytes), (Data{1, 0, 7, 7, 7, 1, 4, 8, 1, 255, 9, 9, 9, 1, 0, 0}));
}

TEST(RunLength, ChoosesTheCheapestEscapeWhenEveryByteOccurs) {
    Data bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    // With 255 as the escape, its pair becomes one run of 3 bytes, just one more than plain. Any
    // other escape occurs once and would need 3 bytes instead of 1.
    bytes.push_back(255);

    Data expected{255};
    append(expected, Bytes(bytes).first(255));
    append(expected, Data{255, 2, 255, 255, 0, 0});
    EXPECT_EQ(pack_run_length(bytes), expected);
}

TEST(Output, HoldsEachFileToItsByteCount) {
    const struct {
        const char* name;
        std::size_t size;
        const char* message;
    } cases[] = {
        {"graphics/cursor.ega", 127, "must have 128"},
        {"graphics/cursor.ega", 129, "must have 128"},
        {"graphics/cursor.ega", 128, "accepted"},
        {"graphics/cursor.ega", 128, "made twice"},
        {"graphics/office.cmp", 17'475, "at most 17474"},
        {"graphics/office.cmp", 100, "accepted"},
        {"cgagraph/icons.dat", 49 * 192, "accepted"},
        {"cgagraph/swatpic.cmp", 100, "no such file"},
    };
    Output output;
    const std::size_t all = output.missing().size();
    // The order counts: the fourth case is refused only because the third was accepted. A refused
    // file isn't recorded, so office.cmp can still be added after its first failure.
    for (const auto& file : cases) {
        EXPECT_THAT(refusal_of([&] { output.add(file.name, Data(file.size)); }),
                    HasSubstr(file.message));
    }
    EXPECT_EQ(output.missing().size(), all - 3);
}

} // namespace
} // namespace brackmoor::datac
