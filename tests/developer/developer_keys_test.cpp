/*
 * Presses the developer keys in a simulated game and checks the world, the screen and the saved
 * map that result. The DeveloperKeys tests start on duty; where the map or the picture is
 * compared, stop_the_city first halts the mobiles, so that a difference must come from the key. A
 * key that is held gets a release and a few more ticks before the final comparison. Some keys
 * bring up a screen that waits for another key, and tick_counter then tells whether the game runs
 * on.
 */
#include "support/player.h"
#include "world/names.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr Rect orders_panel{192, 112, 128, 80};
constexpr Point over_the_map{88, 56};

struct DeveloperKeys : testing::Test {
    DeveloperKeys() { player.go_on_duty(); }

    // The pointer stays where it was put, so later key presses act on the returned cell. The place
    // must lie on the map, or there is no cell to return.
    Cell point_at(Point place) {
        player.host().move(place);
        player.run(2);
        return get_map_cursor(world).value();
    }

    /// Everybody stands still from now on, so the map changes only by the keys.
    void stop_the_city() {
        for (Mobile& mobile : world.mobile_table) {
            set_pace(mobile, 255);
        }
        player.run(1);
    }

    // world refers into player, so player must be declared first.
    Player player{developer_build()};
    World& world = player.world();
};

// The same keys, pressed in the other builds, must leave the officer, the map view and the
// directory as they were.
TEST(Games, HaveNoDeveloperKeys) {
    for (const Build& build : {ega_build(), tandy_build(), cga_build()}) {
        Player player(build);
        player.go_on_duty();
        for (const Key key : {Key::o, Key::d, Key::tab, Key::y}) {
            player.press(key);
        }
        EXPECT_TRUE(player.world()[OfficerId(0)].available);
        EXPECT_TRUE(player.world().map_view.follow_enabled);
        EXPECT_TRUE(player.directory().list().empty());
    }
}

TEST_F(DeveloperKeys, ToggleOneFlagOfTheCellUnderThePointer) {
    using enum CellFlag;
    const Cell cell = point_at(over_the_map);
    for (const auto& [key, flag] : {std::pair{Key::digit_1, pspc},
                                    {Key::digit_8, walk},
                                    {Key::digit_0, tcrs},
                                    {Key::backspace, jexi},
                                    {Key::h, hide},
                                    {Key::m, mask},
                                    {Key::y, rlx}}) {
        stop_the_city();
        // The whole map is compared, so a key that changed another cell or flag would show. The
        // second press must bring the first state back.
        CityMap expected = world.map;
        for (int press = 0; press < 2; ++press) {
            player.host().press(key);
            player.run(4); // held for several ticks, it still toggles once
            player.host().release(key);
            player.run(8);
            expected[cell].toggle(flag);
            EXPECT_TRUE(world.map == expected) << "key " << int{number_of(key)};
        }
    }
}

TEST_F(DeveloperKeys, ToggleNothingWithThePointerOffTheMap) {
    player.click({100, 150});
    stop_the_city();
    const CityMap before = world.map;
    // Off the map y gives no message while m does, and neither changes a cell. The space answers
    // the message.
    player.press(Key::y);
    EXPECT_NE(player.grid_row(0), "Coors out of range for Calc_Map_Ptr!");
    player.press(Key::m);
    EXPECT_THAT(player.grid_row(0), StartsWith("Coors out of range"));
    player.press(Key::space);
    EXPECT_TRUE(world.map == before);
}

TEST_F(DeveloperKeys, SaveAMapThatLoadsAgain) {
    const Cell cell = point_at(over_the_map);
    const bool was_hidden = world.map[cell].has(CellFlag::hide);
    // The toggled cell makes the saved map differ from the one a game loads otherwise, so the last
    // check cannot pass on the old file.
    player.press(Key::h);
    for (const Key refusal : {Key::n, Key::escape}) {
        player.press(Key::tab);
        EXPECT_THAT(player.grid_row(0), StartsWith("Save map? (Y/N)"));
        player.press(refusal);
        EXPECT_TRUE(player.directory().list().empty());
    }
    player.press(Key::tab);
    // Copied while the question is up, so it holds what y is about to write.
    const CityMap saved = world.map;
    player.press(Key::y);

    pc::MachineConfig config;
    // The working directory is searched before the program's, so the next game finds the map just
    // saved.
    config.dos.drive.working_directory = player.directory().path();
    Player next(ega_build(), config);
    EXPECT_TRUE(next.world().map == saved);
    next.go_on_duty();
    EXPECT_NE(next.world().map[cell].has(CellFlag::hide), was_hidden);
}

TEST_F(DeveloperKeys, ReportAMapThatCannotBeSaved) {
    // A directory of this name cannot be replaced by a file, so the save is bound to fail.
    std::filesystem::create_directory(player.directory().path() / "calvry.map");
    player.press(Key::tab);
    player.press(Key::y);
    EXPECT_THAT(player.grid_row(0), StartsWith("Save error!"));
    EXPECT_THAT(player.grid_row(1), StartsWith("Press SPACE to continue.."));
    const u16 tick = world.tick_counter;
    player.press(Key::space);
    EXPECT_NE(world.tick_counter, tick);
}

TEST_F(DeveloperKeys, ChangeTheWorld) {
    for (const OfficerId officer : all<OfficerId>) {
        EXPECT_TRUE(world[officer].available);
        player.press(Key::o);
        EXPECT_FALSE(world[officer].available);
    }
    // One press after the last officer makes them available again, checked here on numbers 0 and
    // 8.
    player.press(Key::o);
    EXPECT_TRUE(world[OfficerId(0)].available && world[OfficerId(8)].available);

    player.press(Key::d);
    EXPECT_FALSE(world.map_view.follow_enabled);
    player.press(Key::left_shift);
    EXPECT_TRUE(test_mobile_in_view(world.map_view, world[ambulance]));
    player.press(Key::right_shift);
    EXPECT_EQ(world.map_view.followed_mobile, coroner_crew);

    player.press(Key::n);
    EXPECT_THAT(player.ui().ticker.message_ring, testing::Contains(RadioCode::officer_down));

    stop_the_city();
    const Mobile& officer = world[officers_on_foot[0]];
    // Two different criminals tell the keys apart: enter puts the officer where the criminal of
    // crime 0 is, and g sends the officer walking to the criminal of crime 1, the one assigned.
    world[CrimeId(0)].criminal = criminals[7];
    world[CrimeId(1)].criminal = criminals[8];
    world[OfficerId(0)].crime = CrimeId(1);
    player.press(Key::enter);
    EXPECT_EQ(officer.position, world[criminals[7]].position);
    player.press(Key::g);
    EXPECT_EQ(officer.target, world[criminals[8]].position);
    EXPECT_EQ(officer.state, OfficerState::walking);
}

TEST_F(DeveloperKeys, ShowTheCellsFlagsWhileCIsHeld) {
    const Cell cell = point_at(over_the_map);
    stop_the_city();
    // The cell gets exactly two flags, so Hide and Rl X must be listed and Mask must not.
    world.map[cell] = {CellFlag::hide, CellFlag::rlx};
    const std::vector<u8> panel = player.pixels(orders_panel);
    player.host().press(Key::c);
    player.run(2);
    EXPECT_THAT(player.grid_row(1), EndsWith("Hide"));
    EXPECT_THAT(player.grid_row(19), EndsWith("Rl X"));
    EXPECT_THAT(player.grid_row(2), testing::Not(EndsWith("Mask")));
    player.host().release(Key::c);
    player.run(8);
    EXPECT_TRUE(player.pixels(orders_panel) == panel);
}

TEST_F(DeveloperKeys, DumpEveryRecordOnACellInTurn) {
    stop_the_city();
    const Cell cell = point_at({8, 8});
    for (Mobile& mobile : world.mobile_table) {
        // Mobiles already on the cell move one to the side, which leaves just the two records
        // placed next.
        mobile.position.x += mobile.position == cell ? 1 : 0;
    }
    world[pedestrians[0]].position = world[swat_van].position = cell;
    for (const bool by_key : {false, true}) {
        // Both ways open the same dump. The first space shows the second record with the clock
        // still halted, and the second space lets it run again.
        by_key ? player.press(Key::i) : player.cancel();
        const u16 tick = world.tick_counter;
        const std::vector<u8> first_dump = player.pixels();
        player.press(Key::space);
        EXPECT_FALSE(player.pixels() == first_dump);
        EXPECT_EQ(world.tick_counter, tick);
        player.press(Key::space);
        EXPECT_NE(world.tick_counter, tick);
    }
}

TEST_F(DeveloperKeys, BrowseThePedestrians) {
    player.press(Key::b);
    for (const MobileId id : {pedestrians[0], pedestrians[1]}) {
        EXPECT_EQ(player.status_line(),
                  make_person_name(world[id].name_word, world[id].face_word).view());
        player.press(Key::space);
    }
    player.press(Key::escape);
    EXPECT_EQ(player.status_line(), "Officer Dravin");
}

TEST_F(DeveloperKeys, PlotTheWalkableCells) {
    player.press(Key::w);
    const std::vector<u8> plot = player.pixels({0, 0, map_size, map_size});
    // Cells are plotted one pixel each, row by row, so a pixel's number is also its cell's.
    for (int number = 0; number < map_cell_count; ++number) {
        ASSERT_EQ(plot[number], world.map.flags[number].has(CellFlag::walk) ? 15 : 0) << number;
    }
    player.press(Key::space);
    EXPECT_EQ(player.status_line(), "Officer Dravin");
}

TEST_F(DeveloperKeys, ShiftTheDisplayByLinesButNotAboveItsTop) {
    const std::vector<u8> panel = player.pixels(orders_panel);
    player.host().press(Key::a);
    player.run(3);
    player.host().release(Key::a);
    player.run(8);
    Rect shifted = orders_panel;
    // A line takes 40 bytes of display memory, so an offset of 80 means that the picture stands 2
    // lines higher.
    shifted.top -= player.ui().display_start_offset / 40;
    EXPECT_LT(shifted.top, orders_panel.top);
    EXPECT_TRUE(player.pixels(shifted) == panel);

    player.host().press(Key::q);
    // q is held longer than a was, so the display would run past its top if the offset did not
    // stop at 0.
    player.run(10);
    EXPECT_TRUE(player.pixels(orders_panel) == panel);
}

} // namespace
} // namespace brackmoor
