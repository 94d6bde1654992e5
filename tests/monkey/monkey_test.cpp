/*
 * Lets the monkey loose on a range of seeds, where a GameBroke leaving play fails the test, and
 * then breaks two games on purpose to prove that the watcher notices.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    Tally tally;
    Monkey(GetParam(), tally).play(30'000);
}

// The end of the range is excluded, so the seeds are 0 to 11.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, Monkey::set_ups));

TEST(Monkey, NoticesAFaultBox) {
    Tally tally;
    Monkey monkey(0, tally);
    monkey.player().start_game();
    for (CellFlags& cell : monkey.player().world().map.flags) {
        cell.clear(CellFlag::jexi);
    }
    EXPECT_THAT([&] { monkey.play(1000); }, ThrowsMessage<GameBroke>(HasSubstr("junction exits")));
}

TEST(Monkey, NoticesAGameThatNoLongerAnswers) {
    Tally tally;
    Monkey monkey(0, tally);
    // Keys no longer reach the game, so sooner or later a prompt stays unanswered and the city
    // stands still.
    monkey.player().ui().keyboard.remove_keyboard_handler();
    EXPECT_THAT([&] { monkey.play(30'000); }, ThrowsMessage<GameBroke>(HasSubstr("hang")));
}

} // namespace
} // namespace brackmoor
