// What the drivers' own tests cannot see: the text screen, and where the cards keep their pixels.

#include "pc/video/video_system.h"

#include <gmock/gmock.h>

#include <set>

namespace brackmoor::pc {
namespace {

using testing::ElementsAre;

// Each character goes through the BIOS one at a time, so '\r', '\n', '\b' and '\a' in the text act
// as controls and leave no glyph.
void print(VideoSystem& video, std::string_view text) {
    for (const char character : text) {
        video.write_teletype(character);
    }
}

/// The pixels of a cell in the top row.
std::string cell_pixels(VideoSystem& video, int column) {
    // The cell height is the frame height divided by the number of text rows, so the same code
    // serves 25 and 50 rows. The width is fixed at 8 pixels.
    const host::Frame frame = video.scan_out();
    std::string pixels;
    for (int y = 0; y < frame.height / video.bios().text_rows(); ++y) {
        const Bytes line = frame.pixels.subspan(y * frame.width + column * 8, 8);
        pixels.append(line.begin(), line.end());
    }
    return pixels;
}

TEST(TextScreen, WrapsAndScrolls) {
    VideoSystem video;
    const TextScreen& text = video.hardware().text;
    // The 80 dashes fill row 1 and push the rest to row 2. There '\b' steps back so that c
    // replaces b, and '\n' goes down without returning, which leaves d in column 2 of row 3.
    print(video, "first\r\n" + std::string(80, '-') + "ab\bc\a\nd");
    EXPECT_EQ(text.row(2), "ac");
    EXPECT_EQ(text.row(3), "  d");

    // From row 3, 21 line feeds reach row 24 and the 22nd scrolls, which lifts the dashes from row
    // 1 to row 0.
    print(video, std::string(22, '\n') + "\rlast");
    EXPECT_EQ(text.row(0), std::string(80, '-'));
    EXPECT_EQ(text.row(24), "last");
    EXPECT_EQ(text.cursor(), (Point{4, 24}));
}

TEST(TextScreen, ShowsEveryCharacterAndTheCursorDifferently) {
    for (const VideoConfig& config :
         {VideoConfig{}, VideoConfig{Adapter::ega}, VideoConfig{.text_rows = 50}}) {
        VideoSystem video{config};
        // The first look is the empty cell with the cursor on it. Printing moves the cursor on to
        // column 1, so the plain space must already look different.
        std::set<std::string> looks{cell_pixels(video, 0)};
        for (char character = ' '; character <= '~'; ++character) {
            print(video, std::string{'\r', character});
            EXPECT_TRUE(looks.insert(cell_pixels(video, 0)).second) << character;
        }
    }
}

TEST(BankedCard, DealsLinesOutToItsBanks) {
    VideoSystem video;
    video.bios().set_mode(VideoMode::tandy_graphics);
    video.hardware().banked.memory()[3 * 0x2000 + 160 + 1] = 0xA5;
    EXPECT_THAT(video.scan_out().pixels.subspan(7 * 320, 4), ElementsAre(0, 0, 10, 5));

    video.bios().set_mode(VideoMode::cga_graphics);
    video.hardware().banked.memory()[0x2000 + 80] = 0b11'00'01'10;
    EXPECT_THAT(video.scan_out().pixels.subspan(3 * 320, 4), ElementsAre(3, 0, 1, 2));
}

TEST(PlanarCard, WritesTheLatchesOfTheLastReadToTheEnabledPlanes) {
    VideoSystem video;
    video.bios().set_mode(VideoMode::ega_graphics);
    PlanarCard& card = video.hardware().planar;
    // Planes 1 and 3 take their bit from set_reset, giving 0 and 1, while planes 0 and 2 take
    // 0xC0. Pixels 0 and 1 become 8 + 4 + 1 = 13, and pixel 2 is 8.
    card.program({.set_reset = 0b1000, .enable_set_reset = 0b1010});
    card.fill({0}, 0xC0);
    card.read(0);
    card.program({.map_mask = 0b1110, .write_mode = WriteMode::latches});
    card.fill({41}, 0xFF);

    EXPECT_THAT(video.scan_out().pixels.first(3), ElementsAre(13, 13, 8));
    EXPECT_THAT(video.scan_out().pixels.subspan(320 + 8, 3), ElementsAre(12, 12, 8));
}

} // namespace
} // namespace brackmoor::pc
