// Windows and characters of every driver, pixel by pixel, and the fonts and the ticker behind them.

#include "video/prop_font.h"
#include "video/screen_model.h"
#include "video/ticker_strip.h"

namespace brackmoor {
namespace {

class Text : public ScreenTest {
protected:
    // Walks the glyph in strips of 8 pixels by 16 rows, one byte a row, so each strip starts 16
    // bytes after the one before. The font opens with four bytes a character, a width word and a
    // start word, and the start is stored 0x76 too high. Clear bits leave the old pixel.
    void expect_prop_glyph(char character, Point at, int ink) {
        const Bytes font = file(DataFile::prop_font);
        const int entry = (character - ' ') * 4;
        const Bytes glyph = font.subspan(read_word(font, entry + 2) - 0x76);
        for (int x = 0; x < read_word(font, entry); x += 8) {
            expect({at.x + x, at.y, 8, 16}, [&](int column, int y, int old) {
                return bit_at(glyph.subspan(x / 8 * 16), 1, column, y) ? ink : old;
            });
        }
    }

    int grid_pixel(char character, const GridPen& pen, int x, int y, int old) const {
        const int offset = (character - ' ') * 8;
        const Bytes glyph = file(DataFile::font8).subspan(offset);
        const bool ink = bit_at(glyph, 1, x, y);
        // A shadow falls one pixel right and down of the ink. The first row and column have no
        // such neighbour in the cell, so the glyph is never read outside its eight by eight
        // pixels.
        const bool shadow = x > 0 && y > 0 && bit_at(glyph, 1, x - 1, y - 1);
        const bool in_half = (x >= 4) == pen.right_half;
        // Both halves of the cell read columns 0 to 3 of the narrow glyph, and in this font a
        // clear bit is the ink.
        const bool narrow_ink =
            in_half && !bit_at(file(DataFile::narrow_font).subspan(offset), 1, x % 4, y);

        // Screens that are not planar ignore the pen and draw every style as plain, with ink 1 on
        // Tandy and 3 on CGA.
        switch (planar() ? pen.style : TextStyle::plain) {
        case TextStyle::plain:
            return ink ? pick(1, 1, 3) : 0;
        case TextStyle::opaque:
            return ink ? pen.fg : 0;
        case TextStyle::transparent:
            return ink ? pen.fg : old;
        case TextStyle::two_colour:
            return ink ? pen.fg : pen.bg;
        case TextStyle::shadow:
            return ink ? pen.fg : shadow ? 0 : old;
        case TextStyle::narrow:
            return narrow_ink ? pen.fg : old;
        default:
            return narrow_ink ? pen.fg : in_half ? pen.bg : old;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, Text, every_screen(), screen_name);

// The edges fall differently on groups of eight pixels: 107 starts inside one and 107 + 13 = 120
// ends on a boundary, pixels 201 and 202 share a group, 215 and 216 do not. The window at 233
// reaches the right edge at 320, and the last one has no width.
constexpr std::array windows{
    Rect{0, 150, 320, 50}, Rect{4, 1, 100, 48}, Rect{107, 3, 13, 33},  Rect{128, 5, 61, 20},
    Rect{201, 7, 2, 40},   Rect{215, 9, 2, 40}, Rect{233, 11, 87, 16}, Rect{250, 60, 0, 30},
};

TEST_P(Text, FillsWindowsToThePixel) {
    Colour colour = 5;
    for (const Rect& window : windows) {
        driver.fill_window(window, ++colour);
        expect(window, solid(colour));
        ASSERT_TRUE(screen_is_as_expected()) << "window at " << window.left;
    }
}

TEST_P(Text, ScrollsWindowsToThePixel) {
    for (const Rect& window : windows) {
        driver.scroll_window(window, 16, 10);
        // A window 48 high keeps 32 rows and the one 16 high keeps none. The ink reads the same
        // expected screen that is being changed, so each row has to be read before it is
        // overwritten, as it is when rows are handled from the top down.
        expect(window, [&](int x, int y, int) {
            return y + 16 < window.height ? expected[(window.top + y + 16) * 320 + window.left + x]
                                          : 10;
        });
        ASSERT_TRUE(screen_is_as_expected()) << "window at " << window.left;
    }
}

TEST_P(Text, DrawsProportionalGlyphsAtAnyPlaceAndClipsThem) {
    for (int index = 0; index < 96; ++index) {
        const auto character = static_cast<char>(' ' + index);
        const Point at{index % 10 * 27, 17 + index / 10 * 17};
        driver.draw_prop_glyph(character, at, static_cast<Colour>(index % 16));
        expect_prop_glyph(character, at, index % 16);
    }
    ASSERT_TRUE(screen_is_as_expected());

    for (const Point at :
         {Point{-5, -3}, Point{309, 191}, Point{320, 50}, Point{50, 200}, Point{-40, -40}}) {
        driver.draw_prop_glyph('G', at, 6);
        expect_prop_glyph('G', at, 6);
        ASSERT_TRUE(screen_is_as_expected()) << at.x << ", " << at.y;
    }
}

TEST_P(Text, PlotsGridCharactersInEveryStyle) {
    for (int style = 0; style < 7; ++style) {
        for (const char character : {' ', 'A', '\x7F'}) {
            const GridPen pen{static_cast<TextStyle>(style), 10, 5, character == 'A'};
            // The space and 'A' both leave remainder 2 and share row 176, so 'A' is drawn over
            // what the space left; 0x7F leaves 1 and goes to row 184.
            const Point at{312 - style * 8, 192 - character % 3 * 8};
            driver.plot_char(character, at, pen);
            expect({at.x, at.y, 8, 8},
                   [&](int x, int y, int old) { return grid_pixel(character, pen, x, y, old); });
            ASSERT_TRUE(screen_is_as_expected()) << "style " << style;
        }
    }
}

TEST_P(Text, DrawsNothingForAMissingGlyphOrACellOffTheScreen) {
    for (const char character : {'\0', '\x1F', '\x80', '\xFF'}) {
        driver.draw_prop_glyph(character, {9, 9}, 3);
        driver.plot_char(character, {8, 8}, {});
        driver.plot_char(character, {8, 8}, {TextStyle::narrow_two_colour, 1, 2});
    }
    driver.plot_char('A', {320, 8}, {});
    driver.plot_char('A', {0, 200}, {});
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Text, DrawsHexadecimalOnlyWhereThereIsAColourFont) {
    driver.draw_hex_word(0x09A3, {8, 16});
    driver.draw_hex_byte(0xF1, {40, 16});
    int x = 0;
    for (const char digit : std::string_view{planar() ? "09A3F1" : ""}) {
        expect({x += 8, 16, 8, 8}, sequential(DataFile::colour_font, digit - ' ', 8, 8));
    }
    EXPECT_TRUE(screen_is_as_expected());
}

TEST(PropFontFile, IsValidOnlyIfEveryGlyphLiesInsideIt) {
    std::vector<u8> file(96 * 4 + 32);
    const auto set_last_entry = [&](u8 width, int start) {
        const auto stored = static_cast<u16>(start + 0x76);
        std::ranges::copy(std::array<u8, 4>{width, 0, low_byte(stored), high_byte(stored)},
                          &file[95 * 4]);
    };
    struct Case {
        u8 width;
        int start;
        bool valid;
    };
    // The file is 384 bytes of table and 32 of glyphs. Width 16 takes two strips of 16 bytes and
    // ends exactly at 416, width 17 needs a third strip, width 9 from 385 ends at 417, and -1 lies
    // before the file.
    for (const Case& each :
         {Case{16, 384, true}, Case{17, 384, false}, Case{9, 385, false}, Case{8, -1, false}}) {
        set_last_entry(each.width, each.start);
        EXPECT_EQ(PropFont::is_valid(file), each.valid) << +each.width << " at " << each.start;
        EXPECT_EQ(PropFont{file}.width_of('\x7F'), each.valid ? each.width : 0);
    }
    EXPECT_FALSE(PropFont::is_valid(Bytes{file}.first(383)));
}

TEST(Ticker, SlidesACharacterInFromTheRightAndOutAtTheLeft) {
    std::array<u8, 768> font{};
    font[('A' - ' ') * 8 + 2] = 0b1011'0001;
    TickerStrip strip;
    const auto shift = [&](int times) {
        for (int count = 0; count < times; ++count) {
            strip.ticker_shift();
        }
    };

    strip.ticker_load_char('A', font);
    shift(3);
    // The strip holds ink as clear bits: the glyph's first three columns, 101, arrive as 010
    // behind five blank ones.
    EXPECT_EQ(strip.ticker_strip[2 * 20 + 19], 0b1111'1010);
    shift(157);
    // 3 + 157 shifts make the 160 pixels of a 20-byte row, so the whole glyph now stands inverted
    // in the first byte.
    EXPECT_EQ(strip.ticker_strip[2 * 20], 0b0100'1110);
    strip.ticker_load_char('\x80', font);
    shift(8);
    EXPECT_TRUE(strip == TickerStrip{});
}

} // namespace
} // namespace brackmoor
