// Whole games on Beginner, from the banner to an ending.
#include "playthrough/commander.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

/// Eight days are about six million frames, and a game may go into overtime.
constexpr int frame_limit = 12'000'000;

void expect_ending_on_screen(Player& player, Picture ending) {
    EXPECT_EQ(player.world().game_clock.days_left, 0);
    player.run(10);
    const std::vector<u8> shown = player.pixels();
    player.ui().driver.unpack_picture(ending);
    player.ui().driver.copy_picture_to_screen();
    EXPECT_TRUE(shown == player.pixels()) << "the meter stands at " << player.world().rating;
}

TEST(Playthrough, CatchingEveryCriminalLeadsToTheGoodEnding) {
    Player player;
    player.go_on_duty();
    Commander(player).play(frame_limit);
    expect_ending_on_screen(player, Picture::good_ending);
}

TEST(Playthrough, DoingNothingLeadsToTheBadEnding) {
    Player player;
    player.go_on_duty();
    EXPECT_TRUE(
        player.run_until([&] { return find_ending(player.world()).has_value(); }, frame_limit));
    expect_ending_on_screen(player, Picture::bad_ending);
}

} // namespace
} // namespace brackmoor
