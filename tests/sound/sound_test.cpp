/*
 * Runs the sound code on a simulated machine, records what it gives out, and measures pitch,
 * loudness and length. Playing an effect starts it and then lets retraces pass while the host
 * collects samples. Time moves only in such waits, so a recording begins at the moment of the
 * call.
 */
#include "input/keyboard.h"
#include "pc/machine.h"
#include "sound/sound.h"
#include "support/fake_host.h"
#include "support/listening.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <numeric>

namespace brackmoor {
namespace {

std::vector<u8> compiled_module() {
    const std::string file = read_whole_file(BRACKMOOR_DATA_DIR "/calvfx.etd");
    return {file.begin(), file.end()};
}

// Members are built in order of declaration, so the module, host, machine and keyboard exist
// before the sound that is given them.
struct Rig {
    explicit Rig(SoundType type, std::vector<u8> bytes = compiled_module())
        : module(std::move(bytes)) {
        keyboard.install_keyboard_handler();
        sound.install_timer(type);
    }

    std::vector<i16> listen(int seconds) {
        // Recording stays on afterwards, and taking the samples out leaves the host empty, so the
        // next call returns only what came after this one.
        host.recording = true;
        machine.wait_for_retraces(seconds * host::frames_per_second);
        return std::exchange(host.samples, {});
    }

    std::vector<i16> play(Effect effect, int seconds) {
        sound.play_sound_effect(effect);
        return listen(seconds);
    }

    std::vector<u8> module;
    int draws = 0;
    FakeHost host;
    pc::Machine machine{host};
    Keyboard keyboard{machine};
    Sound sound{machine, keyboard, module, [this] { return static_cast<u16>(++draws); }};
};

TEST(Timer, RunsAtTheRateOfTheSoundTypeAndKeepsTheBiosClockGoing) {
    const struct {
        SoundType type;
        int frames_for_120_ticks, bios_ticks;
    } cases[] = {
        {SoundType::none, 99, 30}, {SoundType::speaker, 99, 30}, {SoundType::adlib, 144, 40}};
    for (const auto& c : cases) {
        Rig rig(c.type);
        // The BIOS clock gets every fourth tick without AdLib, 120 / 4 = 30, and every third with
        // it, 120 / 3 = 40.
        rig.sound.wait_ticks_or_key(120);
        EXPECT_EQ(rig.host.frames, c.frames_for_120_ticks);
        EXPECT_EQ(rig.machine.bios().ticks(), c.bios_ticks);

        rig.sound.play_sound_effect(Effect::siren);
        rig.sound.remove_timer();
        EXPECT_EQ(seconds_sounding(rig.listen(10)), 0);
        // Ten seconds at the BIOS's own 18.2 ticks a second give 182.
        EXPECT_EQ(rig.machine.bios().ticks(), c.bios_ticks + 182);
    }
}

TEST(Timer, APressEndsAWaitButAReleaseDoesNot) {
    Rig rig(SoundType::none);
    // This press comes before the wait begins, so it must not end it. Uninterrupted, 720 ticks
    // would take about 594 frames.
    rig.host.tap(Key::a);
    rig.machine.wait_for_retrace();
    rig.host.on_frame = [&] {
        if (rig.host.frames == 20) {
            rig.host.tap(Key::b);
        }
    };
    rig.sound.wait_ticks_or_key(720);
    EXPECT_EQ(rig.host.frames, 20);
    EXPECT_EQ(rig.keyboard.pressed_key(), Key::b);
}

TEST(Sound, TheSpeakerIsHeardForItsTicksAndDrawsOnlyForNoise) {
    Rig rig(SoundType::speaker);
    const auto horn = rig.play(Effect::low_horn, 1);
    // 30 ticks at 72.83 a second last 0.41 seconds, so the pitch is taken within the first 0.4.
    EXPECT_NEAR(pitch_of(between(horn, 0, 0.4)), 204, 0.5);
    EXPECT_NEAR(seconds_sounding(horn), 30 / 72.83, 0.002);
    EXPECT_EQ(rig.draws, 0);
    rig.play(Effect::gunshot, 1);
    // The gunshot lasts 13 ticks, and the first goes without a draw.
    EXPECT_EQ(rig.draws, 12);
}

TEST(Sound, IsSilentWhenSwitchedOffOrWithoutAModule) {
    EXPECT_EQ(peak_of(Rig(SoundType::none).play(Effect::siren, 1)), 0);
    EXPECT_EQ(peak_of(Rig(SoundType::adlib, {}).play(Effect::siren, 1)), 0);
}

// Divides the correlation by both strengths, so the same shape scores 1 at whatever volume or
// sign. `b` must be at least as long as `a`, and neither may be silent, which would divide 0 by 0.
double likeness(Samples a, Samples b) {
    const auto product = [](Samples x, Samples y) {
        return std::inner_product(x.begin(), x.end(), y.begin(), 0.0);
    };
    return std::abs(product(a, b)) / std::sqrt(product(a, a) * product(b, b));
}

TEST(AdlibEffects, AreAudibleUnclippedAndUnlikeAndAllButTheSirenEndForGood) {
    ASSERT_TRUE(is_valid_sound_module(compiled_module()));
    std::vector<std::vector<i16>> openings;
    for (Effect effect = Effect::click; effect <= Effect::gunshot; effect = nth_after(effect, 1)) {
        SCOPED_TRACE(+number_of(effect));
        const auto samples = Rig(SoundType::adlib).play(effect, 12);
        EXPECT_GT(peak_of(between(samples, 0, 0.5)), 2000);
        EXPECT_LT(peak_of(samples), 30'000);
        EXPECT_EQ(seconds_sounding(samples) > 6, effect == Effect::siren);

        const Samples opening = between(samples, 0, 1);
        for (const auto& other : openings) {
            EXPECT_LT(likeness(opening, other), 0.3);
        }
        // `opening` only views the samples, which end with this round of the loop, so it is
        // copied.
        openings.emplace_back(opening.begin(), opening.end());
    }
}

TEST(AdlibEffects, TheSirenLoopsInTuneUntilStoppedAndTheNextEffectIsPrompt) {
    Rig rig(SoundType::adlib);
    const auto siren = rig.play(Effect::siren, 30);
    const auto pitch_in_round = [&](int round) {
        // Round 10 is measured from 26.6 seconds on, by when a small drift in each round would
        // have added up.
        return pitch_of(between(siren, 1 + round * 2.56, 1.1 + round * 2.56));
    };
    EXPECT_GT(pitch_in_round(0), 1000);
    EXPECT_NEAR(pitch_in_round(10), pitch_in_round(0), 5);

    rig.sound.stop_sound();
    // All but the last moment that the chip's resampling filter holds.
    EXPECT_EQ(peak_of(between(rig.listen(1), 0.001, 1)), 0);
    EXPECT_GT(peak_of(between(rig.play(Effect::click, 1), 0, 0.05)), 2000);
}

TEST(AdlibEffects, TheFirstOfARunIsAsPromptAsTheRest) {
    // Each effect is asked for a whole second after the last, at the same point of the timer's
    // period, and is heard at its next tick.
    const auto onset = [](Samples samples) {
        const auto loud = std::ranges::find_if(samples, [](i16 s) { return std::abs(s) > 300; });
        // With nothing above 300 this gives the whole recording's length, 1 second, which the
        // limit of 0.025 then refuses.
        return static_cast<double>(loud - samples.begin()) / host::samples_per_second;
    };
    for (const Effect effect : {Effect::click, Effect::car_door, Effect::gunshot}) {
        SCOPED_TRACE(+number_of(effect));
        Rig rig(SoundType::adlib);
        const double first = onset(rig.play(effect, 1));
        rig.play(Effect::refusal, 1);
        const double later = onset(rig.play(effect, 1));
        EXPECT_LT(first, 0.025);
        EXPECT_NEAR(first, later, 0.002);
    }
}

} // namespace
} // namespace brackmoor
