/*
 * Plays whole games through the keyboard and mouse of a simulated player and checks the status
 * line, the exit code, the video mode and the world along the way. Each test builds its own
 * Player, so nothing carries over from one to the next. The two helpers hold the steps for
 * finishing a game that tests share. Where a late state is needed, a test writes it into the world
 * instead of playing up to it.
 */
#include "support/places.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

constexpr std::string_view abort_prompt = "Abort game? Y-Yes, N-No.";
constexpr std::string_view title_line = "Press 'S' to start a new game.";

// Lets 60 frames pass first, because a key pressed too early does not end the picture.
void dismiss_ending(Player& player) {
    player.run(60);
    player.press(Key::enter);
}

void abort_game(Player& player) {
    player.press(Key::f10);
    player.press(Key::y);
    dismiss_ending(player);
}

TEST(Flow, FromTheBannerThroughTwoGamesAndOutToDos) {
    pc::MachineConfig config;
    config.video.text_rows = 50;
    Player player(ega_build(), config);
    player.go_on_duty({.difficulty = 2});
    EXPECT_EQ(player.world().crime_interval, 16'000);
    player.run(500);
    // This has to be a copy: the second game overwrites the player's world, and the comparison
    // needs the first city as it was.
    const World first = player.world();

    player.choose(MenuItem::office);
    player.click(places::zone_map); // the zone screen holds two windows
    abort_game(player);
    EXPECT_TRUE(player.shows(title_line));
    EXPECT_EQ(player.ui().windows.open_window_count(), 1); // the title's own

    player.press(Key::s);
    player.start_game({.difficulty = 2});
    EXPECT_EQ(player.status_line(), "Officer Dravin");
    // Brings the second game to the very tick of the copy, since the two cities can only be
    // compared at the same age.
    ASSERT_TRUE(
        player.run_until([&] { return player.world().tick_counter == first.tick_counter; }));
    for (const MobileId id : MobileBlock{0, map_cursor.index}) {
        ASSERT_EQ(player.world()[id], first[id]) << "one seed, one city: " << id.index;
    }

    abort_game(player);
    player.press(Key::escape);
    EXPECT_EQ(player.exit_code(), ExitCode::success);
    EXPECT_EQ(player.machine().video().bios().mode(), pc::VideoMode::colour_text);
    // Fifty rows were configured instead of the usual 25, so merely setting the text mode afresh
    // on the way out would not pass.
    EXPECT_EQ(player.machine().video().bios().text_rows(), 50);
}

TEST(Flow, OneRetraceReleasesOneTickOnEveryScreenThatMovesTheCity) {
    Player player;
    player.go_on_duty();
    const auto ticks_in_100_frames = [&] {
        const int before = player.world().tick_counter;
        player.run(100);
        return player.world().tick_counter - before;
    };
    EXPECT_EQ(ticks_in_100_frames(), 100);
    player.choose(MenuItem::office);
    player.run(5);
    EXPECT_EQ(ticks_in_100_frames(), 100);
}

TEST(Flow, TheAbortPromptStopsTheCityAndEscAnswersOnlyIt) {
    Player player;
    player.go_on_duty();
    player.choose(MenuItem::pick_destination);
    player.press(Key::f10);
    // Read once the prompt is up, so an equal count below shows that the city stood still although
    // Space was pressed.
    const int tick = player.world().tick_counter;
    player.press(Key::space);
    EXPECT_EQ(player.status_line(), abort_prompt);
    EXPECT_EQ(player.world().tick_counter, tick);

    player.press(Key::escape);
    EXPECT_NE(player.status_line(), abort_prompt);
    EXPECT_GT(player.world().tick_counter, tick);
    // A map that is still narrow shows that Esc did not also cancel the choice of a destination.
    EXPECT_EQ(player.world().map_view.size, ViewSize::narrow);
}

TEST(Flow, AltF10AndClosingTheWindowBothShutDown) {
    for (const bool by_key : {true, false}) {
        Player player;
        player.go_on_duty();
        player.choose(MenuItem::office);
        if (by_key) {
            // Alt is held with press while F10 is only tapped; F10 alone would bring up the abort
            // prompt.
            player.host().press(Key::alt);
            player.host().tap(Key::f10);
        } else {
            player.host().frame_limit = player.host().frames + 5;
        }
        player.run(20);
        EXPECT_EQ(player.exit_code(), ExitCode::success);
        EXPECT_EQ(player.machine().video().bios().mode(), pc::VideoMode::colour_text);
    }
}

TEST(Flow, AfterEightDaysTheMeterDecidesBetweenTwoEndings) {
    const auto ending_for = [](u16 rating) {
        Player player;
        player.go_on_duty();
        // With no days left, 0x8000 still leads to neither ending, as it lies between the two
        // ratings tried below, 0x0CCA and 0xF311.
        player.world().rating = 0x8000;
        player.world().game_clock.days_left = 0;
        player.run(10);
        EXPECT_EQ(player.status_line(), "Officer Dravin"); // undecided, the game goes on

        player.world().rating = rating;
        player.press(Key::enter); // too soon to count
        auto picture = player.pixels();
        EXPECT_FALSE(player.shows(title_line));
        dismiss_ending(player);
        EXPECT_TRUE(player.shows(title_line));
        return picture;
    };
    EXPECT_NE(ending_for(0x0CCA), ending_for(0xF311));
}

TEST(Flow, TheKeyThatSkipsTheRollCallDoesNotAlsoLeaveTheZoneScreen) {
    Player player;
    player.start_program();
    for (const Key key : {Key::digit_1, Key::enter, Key::enter}) {
        player.press(key);
    }
    // The key stays down for all 15 frames, so the press that skips the roll call is still there
    // when the zone screen appears.
    player.host().press(Key::escape);
    player.run(15);
    EXPECT_TRUE(player.shows("Select rookie"));
}

} // namespace
} // namespace brackmoor
