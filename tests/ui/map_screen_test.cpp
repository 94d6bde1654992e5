/*
 * Plays through a whole Player and checks the map screen by its pixels, its palette and the text
 * read back from it. The tests change the clock, the map or a mobile directly in the world and
 * then let the program run or redraw before they look. Some also visit the office and cancel,
 * since coming back has to restore what the other screen replaced.
 */
#include "support/player.h"
#include "ui/map_screen.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

constexpr int clock_row = 14;

TEST(ClockLine, FollowsTheClockAndComesBackAfterAScreen) {
    Player player;
    player.go_on_duty();
    EXPECT_EQ(player.grid_row(clock_row), "07:00 Mon, 01st Jan");

    GameClock& clock = player.world().game_clock;
    clock.hour = 23;
    clock.minute = clock.second = 59;
    // Days count from 0, so 30 is the 31st of January. The weekday is left at Monday and moves on
    // by one.
    clock.day = 30;
    player.run(12);
    EXPECT_EQ(player.grid_row(clock_row), "00:00 Tue, 01st Feb");

    player.choose(MenuItem::office);
    player.cancel();
    EXPECT_EQ(player.grid_row(clock_row), "00:00 Tue, 01st Feb");
}

TEST(MapView, AMobileShowsAccordingToItsDrawModeAndItsCell) {
    Player player;
    player.go_on_duty();
    World& world = player.world();
    const Cell cell = world.map_view.origin;
    // Redraws with one mobile on the top left cell of the view and returns that tile, so two
    // pictures differ by nothing but the mode and the flags.
    const auto picture = [&](DrawMode mode, CellFlags flags) {
        Mobile& mobile = world[road_block_table[0]];
        mobile = {};
        mobile.position = cell;
        mobile.frame = Sprite::police_car;
        mobile.draw_mode = mode;
        world.map[cell] = flags;
        prepare_map_view(player.ui());
        refresh_map_view(player.ui());
        return player.pixels({0, 0, tile_size, tile_size});
    };
    // The same mobile, hidden, gives the bare tile to compare with.
    const auto without = picture(DrawMode::hidden, {});
    const auto with = picture(DrawMode::normal, {});

    EXPECT_NE(with, without);
    EXPECT_EQ(picture(DrawMode::normal, CellFlag::hide), without);
    // Compared with the full picture: neither flag may cut away a part of it.
    EXPECT_EQ(picture(DrawMode::always, {CellFlag::hide, CellFlag::mask}), with);
}

TEST(StreetLamps, ChangeColourOnlyWhereTheAdapterCan) {
    constexpr int lamp = 9;
    const struct {
        Build build;
        DisplayVersion version;
        bool change;
    } cases[] = {
        {ega_build(), DisplayVersion::vga, true},
        {ega_build(), DisplayVersion::ega, false},
        {tandy_build(), DisplayVersion::ega, true},
        {cga_build(), DisplayVersion::ega, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.build.title_banner);
        Player player(test.build);
        player.go_on_duty({.version = test.version});
        const auto lamp_colour = [&] { return player.machine().video().scan_out().palette[lamp]; };
        // Duty begins at 07:00, with the lamps still lit.
        const u32 lit = lamp_colour();

        player.world().game_clock.hour = 8;
        player.run(2);
        const u32 by_day = lamp_colour();
        EXPECT_EQ(by_day != lit, test.change);

        player.world().game_clock.hour = 9;
        player.choose(MenuItem::office);
        player.cancel();
        // Coming back from the office must set the daytime colour again, not the one the game
        // began with.
        EXPECT_EQ(lamp_colour(), by_day);

        player.world().game_clock.hour = 19;
        player.run(10);
        player.world().game_clock.hour = 20;
        player.run(6010);
        // Where the adapter cannot change the colour, this holds because it stayed the same
        // throughout.
        EXPECT_EQ(lamp_colour(), lit);
    }
}

} // namespace
} // namespace brackmoor
