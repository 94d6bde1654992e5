/*
 * Plays the same game in several builds or display versions and compares the results: whole
 * worlds, pixels on the map screen, and how far the same keys lead. Each player has a world of its
 * own, so all must be brought to the same tick, or run for as many frames, before they are
 * compared.
 */
#include "support/player.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

TEST(Builds, AllThreeGiveTheSameCityTickForTick) {
    Player ega(ega_build());
    Player tandy(tandy_build());
    Player cga(cga_build());
    for (Player* player : {&ega, &tandy, &cga}) {
        player->go_on_duty({.difficulty = 1});
    }
    for (int tick = 1000; tick <= 20'000; tick += 1000) {
        for (Player* player : {&ega, &tandy, &cga}) {
            // Each player runs until its own counter shows the tick, however many frames that
            // takes.
            ASSERT_TRUE(player->run_until([&] { return player->world().tick_counter == tick; }));
        }
        // The worlds are compared whole, so this field has to be evened out first.
        cga.world().street_light_state = ega.world().street_light_state; // it has no lamps
        ASSERT_TRUE(tandy.world() == ega.world()) << tick;
        ASSERT_TRUE(cga.world() == ega.world()) << tick;
    }
    EXPECT_GT(ega.world().crimes.crimes_reported, 0);
}

TEST(Builds, EgaAndVgaGiveTheSameColourNumbersOnTheMapScreen) {
    Player ega;
    Player vga;
    ega.go_on_duty({.version = DisplayVersion::ega});
    vga.go_on_duty({.version = DisplayVersion::vga});
    for (const MobileId followed : {civilian_cars[0], pedestrians[100], train_a[0], ambulance}) {
        for (Player* player : {&ega, &vga}) {
            player->world().map_view.followed_mobile = followed;
            player->run(150);
        }
        EXPECT_TRUE(ega.pixels() == vga.pixels()) << followed.index;
    }
}

TEST(Builds, OnlyTandyMakesThePlayerSitThroughTheRollCall) {
    for (const Build& build : {ega_build(), tandy_build(), cga_build()}) {
        Player player(build);
        player.start_program();
        for (const Key key : {Key::digit_1, Key::enter, Key::enter, Key::enter}) {
            player.press(key);
        }
        // After the same four keys, only Tandy has not yet come to the choice of a rookie.
        EXPECT_EQ(player.shows("Select rookie"), build.adapter != pc::Adapter::tandy);
    }
}

} // namespace
} // namespace brackmoor
