// The colours that reach the monitor.

#include "video/screen_model.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::Each;
using testing::ElementsAre;

// Compares the colours of a scanned out frame, after the adapter has applied its palette, and not
// the values that the driver wrote.
class Palette : public ScreenTest {
protected:
    u32 shown(int colour) { return rig.frame().palette[colour]; }

    // The arguments follow the order of ScreenKind. The CGA would index past the end, which is why
    // the suite below leaves it out.
    u32 by_screen(u32 on_ega, u32 on_vga, u32 on_tandy) const {
        return std::array{on_ega, on_vga, on_tandy}[number_of(GetParam())];
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, Palette,
                         testing::Values(ScreenKind::ega, ScreenKind::vga, ScreenKind::tandy),
                         screen_name);

TEST_P(Palette, ComesBackToTheGameColoursAfterOtherScreens) {
    driver.set_zone_palette();
    EXPECT_EQ(shown(9), by_screen(0x00AAAA, 0x0075F3, 0x00AAAA));
    // Blanking in between means that the game palette must set its colours anew and cannot rely on
    // what the zone palette left.
    driver.blank_palette();
    EXPECT_THAT(rig.frame().palette, Each(0));

    driver.set_game_palette();
    EXPECT_EQ(shown(1), by_screen(0xFFFFFF, 0xB6B6B6, 0xFFFFFF));
    EXPECT_EQ(shown(4), by_screen(0x555555, 0x494949, 0x555555));
    EXPECT_EQ(shown(6), by_screen(0xAA0000, 0xB62400, 0xFF5555));
    EXPECT_EQ(shown(13), by_screen(0xAA5500, 0x6D4900, 0xAA5500));
}

// Colour 9 is the lamp. It brightens by steps on the VGA, jumps from grey to yellow at step 4 on
// the Tandy and is yellow throughout on the EGA.
TEST_P(Palette, LightsTheStreetLampsExceptOnTheEga) {
    EXPECT_EQ(shown(9), by_screen(0xFFFF55, 0x494949, 0x555555));
    driver.set_street_light_step(3);
    EXPECT_EQ(shown(9), by_screen(0xFFFF55, 0xDBB649, 0x555555));
    driver.set_street_light_step(4);
    EXPECT_EQ(shown(9), by_screen(0xFFFF55, 0xFFDB49, 0xFFFF55));
}

TEST_P(Palette, NeverShowsAPictureInTheWrongColours) {
    driver.unpack_picture(Picture::court);
    // The unpacked picture begins with its palette at two bytes a colour, so colour 2 is at offset
    // 4. Red 12 is shown as 0xF3, while green 13 and blue 15 both reach 0xFF.
    if (GetParam() == ScreenKind::vga) { // colour 2: red 12, green 13 and blue 15
        std::ranges::copy(std::array<u8, 2>{0xFC, 0xDF},
                          &rig.files.buffer(Buffer::scratch_segment)[4]);
    }
    const auto game_colours = rig.frame().palette;
    std::vector<std::array<u32, 16>> seen;
    rig.host.on_frame = [&] { seen.push_back(rig.frame().palette); };

    driver.show_picture(PaletteNumber::court);

    // The Tandy has drawn the picture, in the dark, while unpacking it.
    const std::array<u32, 16> black{};
    // Exactly two frames may appear: one before the palette is blanked and one in the dark. A
    // third would show the picture before its colours were due.
    EXPECT_THAT(seen, ElementsAre(tandy() ? black : game_colours, black));
    EXPECT_EQ(shown(2), by_screen(0x00AAAA, 0xF3FFFF, 0x00AAAA));
}

TEST(CgaPalette, NeverChanges) {
    DriverRig rig{ScreenKind::cga};
    rig.driver->blank_palette();
    rig.driver->set_street_light_step(7);
    // The frame needs a name because the span below only refers to its palette.
    const host::Frame frame = rig.frame();
    EXPECT_THAT(std::span{frame.palette}.first(4),
                ElementsAre(0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF));
}

TEST(DisplayStart, MovesThePictureALineForEveryFortyAddresses) {
    DriverRig rig{ScreenKind::vga};
    rig.driver->plot_pixel({3, 10}, 12);
    EXPECT_EQ(rig.frame().pixels[10 * 320 + 3], 12);
    rig.driver->set_display_start(7 * 40);
    EXPECT_EQ(rig.frame().pixels[3 * 320 + 3], 12);
    rig.driver->set_display_start(0x10000 - 40);
    EXPECT_EQ(rig.frame().pixels[11 * 320 + 3], 12);
}

} // namespace
} // namespace brackmoor
