/*
 * Brings about faults in a running game and checks the boxes that report them: their text, the key
 * that closes them, and that play can go on or be left. The first three tests spoil the world and
 * let the game come upon it; the last calls Calc_Map_Ptr() directly, with a frame handler of its
 * own.
 */
#include "support/places.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

TEST(Faults, ADivideOverflowWaitsForEnterAndTheGameGoesOn) {
    Player player;
    player.go_on_duty();
    // A thousand solved for one reported gives a quotient too large for the division.
    player.world().crimes.crimes_solved = 1000;
    player.world().crimes.crimes_reported = 1;
    player.choose(MenuItem::office);
    player.click(places::status_screens);
    EXPECT_THAT(player.status_line(),
                testing::MatchesRegex("Divide overflow-RETURN to recover @[0-9A-F]{4}"));

    // Space must leave this box open; only Enter closes it.
    player.press(Key::space);
    EXPECT_FALSE(player.shows("PRECINCT STATUS"));
    player.press(Key::enter);
    EXPECT_TRUE(player.shows("PRECINCT STATUS"));
}

TEST(Faults, AJunctionWithoutExitsOpensABoxThatHoldsTheCityUntilSpace) {
    Player player;
    player.go_on_duty();
    World& world = player.world();
    const CityMap sound_map = world.map;
    for (CellFlags& cell : world.map.flags) {
        cell.clear(CellFlag::jexi);
    }
    player.run(100);
    EXPECT_EQ(player.grid_row(0), "Car cannot find any junction exits at");

    const int tick = world.tick_counter;
    // Here it is Enter that must not close the box, and no tick may pass meanwhile.
    player.press(Key::enter);
    EXPECT_EQ(world.tick_counter, tick);
    // Mended while the box is still up, or the next car at a junction would open another.
    world.map = sound_map;
    player.press(Key::space);
    EXPECT_GT(world.tick_counter, tick);
}

TEST(Faults, BoxesWithoutEndCanBeLeftByF10) {
    Player player;
    player.go_on_duty();
    for (CellFlags& cell : player.world().map.flags) {
        cell.set(CellFlag::junc);
    }
    player.run(10);
    player.press(Key::f10);
    EXPECT_EQ(player.status_line(), "Abort game? Y-Yes, N-No.");
}

TEST(Faults, CoordinatesOffTheMapOpenABoxExceptInTheCgaBuild) {
    for (const Build& build : {ega_build(), cga_build()}) {
        Player player(build);
        player.go_on_duty();
        // The box waits for frames of its own, which must not count as the game's.
        std::string first_row;
        const auto end_of_frame = std::exchange(player.host().on_frame, {});
        player.host().on_frame = [&] { first_row = player.grid_row(0); };
        // Sent ahead, because a box keeps the call below from returning until it is closed.
        player.host().tap(Key::space);
        const Cell cell = Calc_Map_Ptr(player.ui().events, {120, 5}, ambulance);
        player.host().on_frame = end_of_frame;

        EXPECT_EQ(cell, (Cell{0, 0}));
        // If no box waits for a frame, the row stays empty and the text is not found.
        EXPECT_EQ(first_row.starts_with("Coors out of range"), build.traits.has_map_fault_box);
    }
}

} // namespace
} // namespace brackmoor
