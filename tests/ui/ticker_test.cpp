/*
 * Posts radio messages and checks how they come out again, first straight from the ring, then as
 * text on the ticker of a running game. The second test measures the ticker with the world's tick
 * counter and compares the panel corner before and after.
 */
#include "support/player.h"
#include "world/buildings.h"
#include "world/names.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

TEST(MessageRing, KeepsOrderAcrossItsEndAndDropsWhatDoesNotFit) {
    Ticker ticker{.read_index = 250, .strip{}};
    const auto nth_code = [](int n) { return static_cast<RadioCode>(n % 200 + 1); };
    for (int n = 0; n < 256; ++n) {
        ASSERT_TRUE(post_message(ticker, nth_code(n)));
    }
    EXPECT_FALSE(post_message(ticker, RadioCode::all_units));
    for (int n = 0; n < 256; ++n) {
        ASSERT_EQ(fetch_message(ticker), nth_code(n));
    }
    // The ring is empty again here, so this also shows that the refused message left nothing
    // behind.
    EXPECT_EQ(fetch_message(ticker), RadioCode::none);
}

TEST(Ticker, RunsTextsTogetherAtEightTicksACharacterAndPausesUnderAScreen) {
    constexpr Rect corner{0, 120, 160, 64};
    Player player;
    player.go_on_duty();
    Ticker& ticker = player.ui().ticker;
    // The ticker must be closed before the reference picture is taken, or its text would be part
    // of that picture.
    ASSERT_TRUE(player.run_until([&] { return !ticker.open; }));
    const auto officers_panel = player.pixels(corner);

    player.choose(MenuItem::office);
    post_message(ticker, RadioCode::all_units);
    post_message(ticker, radio_code_of(BuildingId(5)));
    post_message(ticker, nth_after(RadioCode::first_officer, 8));
    player.run(100);
    EXPECT_FALSE(ticker.open);

    player.host().tap(Key::escape);
    ASSERT_TRUE(player.run_until([&] { return ticker.open; }));
    EXPECT_NE(player.pixels(corner), officers_panel);
    const int opened_at = player.world().tick_counter;
    ASSERT_TRUE(player.run_until([&] { return !ticker.open; }));

    const std::string message = player.text(nth_after(Text::radio_base, 1)) +
                                std::string(get_building_name(BuildingId(5))) + "Inspector Dorran";
    // The three texts follow one another without a gap. The last name alone has 16 characters and
    // takes 128 ticks.
    EXPECT_EQ(player.world().tick_counter - opened_at, 8 * std::ssize(message));
    EXPECT_EQ(player.pixels(corner), officers_panel);
}

} // namespace
} // namespace brackmoor
