/*
 * Plays speaker effects on a simulated speaker and turns each tick's timer divisor back into a
 * frequency. An effect ends when the speaker's gate closes, so the number of tones is its length
 * in ticks, and one that never opens the gate gives no tones.
 */
#include "pc/interval_timer.h"
#include "pc/speaker.h"
#include "sound/speaker_player.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::ElementsAre;

/// The frequency during each tick of an effect, with the generator stuck on one number.
std::vector<int> tones_of(const SpeakerEffect& effect, u16 random = 0) {
    pc::Speaker speaker;
    SpeakerPlayer player(speaker, [random] { return random; });
    std::vector<int> tones;
    for (player.start_speaker_effect(effect); speaker.gate_open(); player.tick_speaker_effect()) {
        tones.push_back(pc::timer_counts_per_second / speaker.divisor());
    }
    return tones;
}

TEST(SpeakerPlayer, EveryEffectHasItsLengthAndPitch) {
    const struct {
        Effect effect;
        int ticks, first, last;
    } cases[] = {{Effect::click, 4, 1239, 1239},
                 {Effect::refusal, 10, 119, 119},
                 {Effect::siren, 31 * 1001, 669, 1119},
                 {Effect::car_door, 7, 372, 54},
                 {Effect::driving_off, 100, 94, 292},
                 {Effect::low_horn, 30, 204, 204},
                 {Effect::middle_horn, 30, 229, 229},
                 {Effect::high_horn, 30, 229, 229},
                 {Effect::woman_screams, 50, 2372, 2372},
                 {Effect::man_screams, 27, 519, 25},
                 {Effect::gunshot, 13, 44, 44}};
    for (const auto& c : cases) {
        const auto tones = tones_of(speaker_effect_for(c.effect));
        EXPECT_THAT((std::array{static_cast<int>(tones.size()), tones.front(), tones.back()}),
                    ElementsAre(c.ticks, c.first, c.last))
            << +number_of(c.effect);
    }
}

// A duration of 99 outlasts these sweeps, so they end by their own count of passes. Wrapping
// carries the overshoot over: 130 + 30 = 160 is 20 past 140 and goes on from 120. Going down, 130
// - 30 = 100 reaches the end and finishes the last pass. A step to -10 counts as past the end too.
// Frequency 5 is raised to 19, the lowest whole one whose divisor fits in 16 bits.
TEST(SpeakerPlayer, SweepsRestartWrapAndStop) {
    const struct {
        const char* what;
        SpeakerEffect effect;
        std::vector<int> tones;
    } cases[] = {
        {"no effect", {0, 100}, {}},
        {"too low", {2, 5}, {19, 19}},
        {"slow, once", {99, 100, 140, 30, 2, 1}, {100, 100, 130, 130}},
        {"restarting", {99, 100, 140, 30, 1, 2}, {100, 130, 100, 130}},
        {"wrapping up", {99, 100, 140, 30, 1, 3, 0, true}, {100, 130, 120, 110, 140}},
        {"wrapping down", {99, 140, 100, -30, 1, 3, 0, true}, {140, 110, 120, 130}},
        {"through 0", {99, 50, 19, -60, 1, 2}, {50, 50}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tones_of(c.effect), c.tones) << c.what;
    }
}

TEST(SpeakerPlayer, JitterRaisesTheToneByHalfTheDrawRoundedUp) {
    // The draw of 376 leaves 101 over 275, half of that rounded up is 51, and 44 + 51 is 95. The
    // first tick keeps the plain 44.
    EXPECT_THAT(tones_of({.duration = 3, .start = 44, .jitter = 275}, 275 + 101),
                ElementsAre(44, 95, 95));
}

} // namespace
} // namespace brackmoor
