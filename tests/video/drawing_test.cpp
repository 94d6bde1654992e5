// Images, pictures, the map view and the overlays of every driver, pixel by pixel.

#include "video/ega/ega_driver.h"
#include "video/screen_model.h"
#include "video/ticker_strip.h"

#include <numeric>

namespace brackmoor {
namespace {

// Each test calls the driver and enters the same change in the model with expect(). The comparison
// covers the whole screen, which starts as noise, so a pixel written outside the intended area
// fails as surely as a wrong one inside it.
class Drawing : public ScreenTest {
protected:
    /// A view of distinct blocks; returns their numbers.
    std::vector<u8> lay_out_view(int columns, u8 first_block) {
        // The view is seven cells high. Twenty columns from block 116 use the numbers 116 to 255,
        // the last that fit a byte.
        std::vector<u8> blocks(columns * 7);
        std::iota(blocks.begin(), blocks.end(), first_block);
        driver.set_map_tiles(blocks, columns);
        for (int cell = 0; cell < columns * 7; ++cell) {
            // Only the model changes here. The caller must draw the view, or overwrite its area,
            // before comparing.
            expect(cell_area(cell, columns),
                   sequential(DataFile::map_blocks, blocks[cell], 16, 16));
        }
        return blocks;
    }

    // Cells count along the rows: cell 25 of a view 12 columns wide is in column 1 of row 2, at
    // (16, 32).
    static Rect cell_area(int cell, int columns) {
        return {cell % columns * 16, cell / columns * 16, 16, 16};
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, Drawing, every_screen(), screen_name);

// The small areas are compared before clear_screen, which would wipe out any stray pixels around
// them.
TEST_P(Drawing, ClearsExactlyItsAreas) {
    driver.clear_block_32x32({40, 33});
    expect({40, 33, 32, 32}, solid(0));
    driver.clear_caption_strip();
    expect({192, 112, 128, 8}, solid(0));
    driver.clear_status_line();
    expect({0, 192, 320, 8}, solid(0));
    EXPECT_TRUE(screen_is_as_expected());

    driver.clear_screen();
    expect(whole_screen, solid(0));
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, CopiesTheFirstAndLastImageOfEverySet) {
    struct Case {
        ImageSet set;
        DataFile file;
        int last, width, height;
    };
    for (const Case& each : {
             Case{ImageSet::court_faces, DataFile::court_faces, 1, 64, 64},
             Case{ImageSet::court_mouths, DataFile::court_mouths, 17, 16, 16},
             Case{ImageSet::sergeant_mouths, DataFile::sergeant_mouths, 5, 32, pick(32, 32, 16)},
             Case{ImageSet::computer_pictures, DataFile::computer_pictures, 3, 32, 32},
         }) {
        // The last image shows a wrong image size or stride, which index 0 would hide.
        for (const int index : {0, each.last}) {
            driver.draw_image({each.set, index}, {136, 55});
            expect({136, 55, each.width, each.height},
                   row_planar(each.file, index, each.width, each.height));
            ASSERT_TRUE(screen_is_as_expected()) << +number_of(each.set) << ", image " << index;
        }
    }
    // From here on, two layouts alternate: sequential images hold one whole plane after another,
    // row planar ones hold the planes of each row side by side.
    driver.draw_image({ImageSet::zone_tile}, {256, 128});
    expect({256, 128, 64, 32}, sequential(DataFile::zone_tile, 0, 64, 32));
    driver.draw_mini_map({32, 31});
    expect({32, 31, 128, 120}, sequential(DataFile::mini_map, 0, 128, 120));
    driver.draw_portrait(8, {160, 167});
    expect({160, 167, 32, 32}, row_planar(DataFile::officer_heads, 8, 32, 32));
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, BuildsEachPanelFromFiveColumns) {
    for (const Panel panel : {Panel::on_foot, Panel::in_car, Panel::message_window}) {
        driver.draw_computer_panel(panel);
        for (int column = 0; column < 5; ++column) {
            // The CGA file keeps panels six columns apart instead of five, so column 4 of a panel
            // numbered 2 is image 16 there and image 14 elsewhere.
            const int place = number_of(panel) * pick(5, 5, 6) + column;
            expect({column * 32, 120, 32, 64}, row_planar(DataFile::panels, place, 32, 64));
        }
        ASSERT_TRUE(screen_is_as_expected());
    }
}

TEST_P(Drawing, LaysIdentikitLayersOverOneAnother) {
    driver.draw_image({ImageSet::identikit, 33}, {8, 9});
    // Outside the CGA, the plain call also paints colour 0 and so covers the background. On the
    // CGA it already obeys the keep bits of the layer.
    expect({8, 9, 32, 16},
           cga() ? identikit_layer(33) : row_planar(DataFile::identikit, 33, 32, 16));
    // These layers start five rows lower and share 11 rows with the first, so their transparent
    // pixels must show both the first layer and the background. On the CGA, 16 and 63 come from
    // different files.
    for (const int layer : {16, 63}) {
        driver.draw_image_32x16_masked({ImageSet::identikit, layer}, {8, 14});
        expect({8, 14, 32, 16}, identikit_layer(layer));
    }
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, DrawsEveryIconPlainAndPressed) {
    const int shift = pick(1, 1, 2);
    for (int number = 0; number <= 58; ++number) {
        driver.draw_icon_at(number, {192, 120});
        expect({192, 120, 32, 24}, icon(number));
        driver.draw_icon_pressed(number, {288, 168});
        // A pressed icon is a black box with the icon moved right and one row down inside it. Its
        // bottom row and its last one or two columns are cut off.
        expect({288, 168, 32, 24}, solid(0));
        expect({288 + shift, 169, 32 - shift, 23}, icon(number));
        ASSERT_TRUE(screen_is_as_expected()) << "icon " << number;
    }
}

TEST_P(Drawing, FindsEverySpriteAndDrawsItAsNearToAnyXAsItCan) {
    struct Case {
        Sprite first;
        DataFile file;
        int count;
    };
    int x = 0;
    for (const Case& each : {
             Case{Sprite::civilian_car, DataFile::car_sprites, 240},
             Case{Sprite::police_car, DataFile::police_car_sprites, 48},
             Case{Sprite::swat_van, DataFile::swat_van_sprites, 16},
             Case{Sprite::officer, DataFile::officer_sprites, 9},
             Case{Sprite::pedestrian, DataFile::pedestrian_sprites, 36},
             Case{Sprite::drunk, DataFile::drunk_sprites, 9},
             Case{Sprite::traffic_light, DataFile::light_sprites, 12},
             Case{Sprite::train, DataFile::train_sprites, 4},
             Case{Sprite::crossing_signal, DataFile::signal_sprites, 12},
             Case{Sprite::road_block, DataFile::road_block_sprites, 3},
             Case{Sprite::criminal_marker, DataFile::marker_sprites, 4},
             Case{Sprite::map_arrow, DataFile::arrow_sprites, 2},
             Case{Sprite::map_cursor, DataFile::cursor_sprite, 1},
         }) {
        // For the single map cursor both indexes are 0, and it is drawn twice at different places.
        for (const int index : {0, each.count - 1}) {
            // The odd step reaches different positions within a byte, and the 26th sprite, at
            // (286, 143), still fits the screen.
            x += 11;
            driver.draw_sprite16(each.first + index, {x, x / 2});
            // The planar cards place a sprite at any x, the Tandy at even ones and the CGA at
            // multiples of four: x = 11 becomes 11, 10 or 8.
            expect({x - x % pick(1, 2, 4), x / 2, 16, 16}, sprite(each.file, index));
            ASSERT_TRUE(screen_is_as_expected()) << "sprite " << number_of(each.first + index);
        }
    }
}

TEST_P(Drawing, PlotsPixelsAndMarkerDotsAtEveryPlaceInAByte) {
    for (int x = 0; x < 16; ++x) {
        driver.plot_pixel({x, x}, static_cast<Colour>(x));
        // On the CGA the model keeps only the low two bits, so colour 5 is expected as 1.
        expect({x, x, 1, 1}, solid(x));
        driver.xor_marker_dot({100 + x, 3 * x});
        // The dot inverts bits of what is there, so the expected colour depends on the old one.
        // The CGA puts it one pixel further right.
        expect({100 + x + pick(0, 0, 1), 3 * x, 2, 2},
               [&](int, int, int old) { return old ^ pick(7, 14, 1); });
    }
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, ShowsEachPicture) {
    for (const auto& [name, from] : {
             std::pair{Picture::office, DataFile::office_picture},
             std::pair{Picture::notice_board, DataFile::notice_board_picture},
             std::pair{Picture::roll_call, DataFile::roll_call_picture},
             std::pair{Picture::bad_ending, DataFile::bad_ending_picture},
             std::pair{Picture::good_ending, DataFile::good_ending_picture},
         }) {
        driver.unpack_picture(name);
        // Clearing after the unpacking makes show_picture bring the picture to the screen itself.
        // Pixels left there earlier cannot pass for its work.
        driver.clear_screen();
        driver.show_picture(PaletteNumber::office);
        expect(whole_screen, picture(from));
        ASSERT_TRUE(screen_is_as_expected()) << +number_of(name);
    }
    if (planar()) {
        driver.unpack_picture(Picture::swat);
        driver.copy_picture_top();
        expect({0, 0, 320, 112}, picture(DataFile::swat_picture));
        EXPECT_TRUE(screen_is_as_expected());
    }
}

TEST_P(Drawing, KeepsTheFigureInThePictureThatAreasAreRestoredFrom) {
    for (const int figure : {0, 1}) {
        // Figure 0 is 64 pixels wide and figure 1 is 96.
        const Rect dock{112, 77, 64 + 32 * figure, 40};
        driver.unpack_picture_with_figure(Picture::court, {ImageSet::dock_people, figure}, dock);
        driver.copy_picture_to_screen();
        expect(whole_screen, picture(DataFile::court_picture));
        expect(dock, dock_figure(figure, dock.width));

        // The window overlaps the dock, so the figure comes back only if it was put into the
        // unpacked picture and not just onto the screen. The copy is one row shorter than the
        // window, and row 124 must keep the fill colour.
        driver.fill_window({96, 61, 64, 64}, 2);
        driver.copy_picture_rect({96, 61, 64, 63});
        expect({96, 124, 64, 1}, solid(2));
        ASSERT_TRUE(screen_is_as_expected()) << "figure " << figure;
    }
}

TEST_P(Drawing, ComposesSpritesInOrderAndBehindTheBlockMask) {
    // The wide view uses the highest block numbers and the narrow one the lowest.
    for (const int columns : {20, 12}) {
        const std::vector<u8> blocks = lay_out_view(columns, columns == 20 ? 116 : 0);
        for (int count = 0; count < 90; ++count) { // some cells are visited twice, some never
            // Squares modulo the number of cells repeat: with 140 cells, counts 2 and 12 both give
            // cell 135. Car 12 then lies over car 2, and where the mask is set, car 2 or the block
            // stays visible.
            const int cell = (columns * 7 - 1) - count * count % (columns * 7);
            const bool masked = count % 3 == 0;
            driver.compose_map_cell(cell, Sprite::civilian_car + count,
                                    masked ? SpriteCover::behind_block_mask : SpriteCover::whole);
            // Masks take 32 bytes each and go by the block number, not by the cell.
            const Bytes mask = file(DataFile::block_masks).subspan(blocks[cell] * 32);
            const Ink car = sprite(DataFile::car_sprites, count);
            expect(cell_area(cell, columns), [&](int x, int y, int old) {
                return masked && bit_at(mask, 2, x, y) ? old : car(x, y, old);
            });
        }
        driver.draw_map_view();
        ASSERT_TRUE(screen_is_as_expected()) << columns << " columns";
    }

    // Blocks 0 to 139 include those of the narrow view, so a car composed into the block images
    // themselves would turn up again here.
    lay_out_view(20, 0);
    driver.draw_map_view();
    EXPECT_TRUE(screen_is_as_expected()) << "sprites were left in the blocks or the slots";
}

TEST_P(Drawing, ClipsThePointerAndTakesItAwayWithoutATrace) {
    const std::vector<u8> background = expected;
    driver.save_status_line();
    for (const int y : {0, 184, 187}) {
        // The values 0 to 7 cover each shift within a byte. Those from 296 on take the 24 pixel
        // area up to the right edge and past it, as y = 187 does at the bottom.
        for (const int x : {0, 1, 2, 3, 4, 5, 6, 7, 296, 303, 304, 311, 312, 316, 317}) {
            driver.draw_pointer({x, y});
            expect({x - x % pick(8, 2, 4), y, 24, 16}, pointer(x));
            ASSERT_TRUE(screen_is_as_expected()) << x << ", " << y;
            driver.restore_under_pointer();
            // Taking the pointer away must bring back the noise, not just clear the area, so the
            // model returns to its copy.
            expected = background;
            ASSERT_TRUE(screen_is_as_expected()) << x << ", " << y;
        }
    }

    // The status line was saved before the pointer moved over it. Its rows must come back as noise
    // while the 192 rows above stay black.
    driver.clear_screen();
    driver.restore_under_pointer(); // nothing is saved now
    driver.restore_status_line();
    expect({0, 0, 320, 192}, solid(0));
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, PointerInTheCornerWritesNothingBeyondTheScreen) {
    pc::VideoHardware& hardware = rig.machine.video().hardware();
    const auto memory = [&] {
        // On the planar card, what lies between the screen and the pointer's own save area.
        const Bytes bytes = planar() ? hardware.planar.pixels(8000).first((0x2400 - 8000) * 8)
                                     : Bytes{hardware.banked.memory()};
        return std::vector<u8>(bytes.begin(), bytes.end());
    };
    // Both snapshots follow a clear_screen, so the visible part is equal in them and a difference
    // can only come from memory outside it.
    driver.clear_screen();
    const std::vector<u8> before = memory();
    driver.draw_pointer({317, 187});
    driver.clear_screen();
    EXPECT_TRUE(memory() == before);
}

TEST_P(Drawing, DrawsTheTickerWithRoundedEnds) {
    TickerStrip strip;
    std::ranges::copy(file(DataFile::font8).first(160), strip.ticker_strip.begin());
    for (int line = 0; line < 8; ++line) {
        // With the end bytes full, the rounding has set pixels to remove.
        strip.ticker_strip[line * 20] = strip.ticker_strip[line * 20 + 19] = 0xFF;
    }
    driver.ticker_draw(strip);
    expect({0, pick(122, 122, 123), 160, 8}, [&](int x, int y, int old) {
        // Three pixels go at each corner: at the top left (0, 0), (1, 0) and (0, 1).
        const bool corner = std::min(x, 159 - x) + std::min(y, 7 - y) < 2;
        const int bit = !corner && bit_at(strip.ticker_strip, 20, x, y) ? 1 : 0;
        // The planar cards change only plane 0, so colour 6 under a set bit becomes 7. The others
        // draw in white on black.
        return planar() ? (old & ~1) | bit : 15 * bit;
    });
    EXPECT_TRUE(screen_is_as_expected());
}

TEST_P(Drawing, HasSpareRoutinesThatWork) {
    auto& common = dynamic_cast<CommonDriver&>(driver);
    common.scroll_screen_up();
    // The model is filled from the top down, so row y + 8 still holds its old pixels when row y
    // reads it.
    expect(whole_screen,
           [&](int x, int y, int) { return y < 192 ? expected[(y + 8) * 320 + x] : 0; });
    // The view is never drawn. It sets the width to 12 columns, and with that the 192 pixels that
    // clear_map_area has to cover.
    lay_out_view(12, 0);
    common.clear_map_area();
    expect({0, 0, 192, 112}, solid(0));
    common.clear_text_band();
    expect({0, 112, 320, 8}, solid(0));

    // The EGA and the VGA rigs both run this driver.
    if (auto* ega = dynamic_cast<EgaDriver*>(&driver)) {
        ega->draw_palette_bar();
        expect({0, 112, 256, 8}, [](int x, int, int) { return x / 16; });
        ega->draw_two_digits(47, {0, 130});
        // The font starts at the space, so '4' is image 20 and '7' is image 23.
        expect({0, 130, 8, 8}, sequential(DataFile::colour_font, '4' - ' ', 8, 8));
        expect({8, 130, 8, 8}, sequential(DataFile::colour_font, '7' - ' ', 8, 8));
    }
    EXPECT_TRUE(screen_is_as_expected());
}

} // namespace
} // namespace brackmoor
