#include "pc/machine.h"
#include "support/fake_host.h"
#include "support/listening.h"

#include <gtest/gtest.h>

namespace brackmoor::pc {
namespace {

struct Rig {
    Samples listen(double seconds) {
        host.recording = true;
        host.samples.clear();
        machine.wait_for_retraces(static_cast<int>(std::lround(seconds * host::frames_per_second)));
        return host.samples;
    }

    FakeHost host;
    Machine machine{host};
};

TEST(Speaker, PlaysACleanSquareWaveWithoutAStep) {
    Rig rig;
    constexpr u16 divisor = 503;
    constexpr double hertz = 1.0 * timer_counts_per_second / divisor;
    rig.machine.speaker().set_divisor(divisor);
    rig.machine.speaker().set_gate(true);
    const Samples tone = rig.listen(0.5);

    const double fundamental = strength_at(tone, hertz);
    const auto level = [&](double at) { return decibels(strength_at(tone, at) / fundamental); };
    EXPECT_NEAR(pitch_of(tone), hertz, 1);
    EXPECT_GT(level(3 * hertz), -15);
    EXPECT_LT(level(2 * hertz), -60);
    EXPECT_LT(level(0), -60);
    // Harmonics beyond half the sample rate would fold back to here, at about -25 dB.
    EXPECT_LT(level(host::samples_per_second - 17 * hertz), -50);
    EXPECT_LT(level(host::samples_per_second - 19 * hertz), -50);
    EXPECT_LT(peak_of(tone.first(4)), peak_of(tone) / 8);

    rig.machine.speaker().set_gate(false);
    EXPECT_LT(seconds_sounding(rig.listen(0.1)), 0.002);
}

/// A held sine on one channel, with its modulator silent until a test gives it an attack.
struct Note : Rig {
    static constexpr u8 held = 0x20;

    explicit Note(int channel_number = 0) : channel(channel_number) {
        carrier(opl2::character, held | 1).carrier(opl2::attack_decay, 0xF0);
    }

    Note& write(int number, int value) {
        machine.opl2().write(number, static_cast<u8>(value));
        return *this;
    }
    Note& carrier(int group, int value) {
        return write(group + opl2::carrier_offset(channel), value);
    }
    Note& modulator(int group, int value) {
        return write(group + opl2::modulator_offset(channel), value);
    }
    Note& strike(int number = 0x241, int block = 4) {
        write(opl2::frequency_low + channel, number);
        return write(opl2::frequency_high + channel, 0x20 | block << 2 | number >> 8);
    }

    int channel;
};

constexpr double a4 = 0x241 * 49'716.0 / (1 << 16);

double loudness(Note& note) {
    static const int full = peak_of(Note().strike().listen(0.1));
    return decibels(1.0 * peak_of(note.listen(0.1)) / full);
}

TEST(Opl2, PitchFollowsNumberBlockAndMultiplierOnEveryChannel) {
    const struct {
        int number, block, setting;
        double multiplier;
    } cases[] = {{0x16B, 1, 1, 1},   {0x241, 4, 1, 1},   {0x3FF, 7, 1, 1},
                 {0x2AE, 3, 0, 0.5}, {0x202, 2, 7, 7},   {0x198, 2, 11, 10},
                 {0x1E5, 3, 13, 12}, {0x263, 1, 14, 15}, {0x287, 0, 2, 2}};
    int channel = 0;
    for (const auto& c : cases) {
        Note note(channel++);
        note.carrier(opl2::character, Note::held | c.setting).strike(c.number, c.block);
        const double hertz = c.number * 49'716.0 / (1 << (20 - c.block)) * c.multiplier;
        EXPECT_NEAR(pitch_of(note.listen(0.25)) / hertz, 1, 0.001) << "channel " << note.channel;
    }
}

TEST(Opl2, LevelStepsAndKeyScalingAttenuate) {
    const struct {
        int level, block;
        double decibels;
    } cases[] = {{1, 4, -0.75}, {32, 4, -24},   {0x40, 5, -12},
                 {0x80, 5, -6}, {0xC0, 5, -24}, {0x40, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(loudness(Note().carrier(opl2::level, c.level).strike(0x200, c.block)),
                    c.decibels, 0.1)
            << c.level;
    }
}

TEST(Opl2, WaveformsNeedTheirEnableBit) {
    // The mean of each shape, and its strength at the note's own pitch, as shares of the peak.
    constexpr double pi = std::numbers::pi;
    const struct {
        int enable, waveform;
        double mean, fundamental;
    } cases[] = {{0, 2, 0, 1},
                 {0x20, 0, 0, 1},
                 {0x20, 1, 1 / pi, 0.5},
                 {0x20, 2, 2 / pi, 0},
                 {0x20, 3, 1 / pi, 0}};
    for (const auto& c : cases) {
        Note note;
        note.write(opl2::test, c.enable).carrier(opl2::waveform, c.waveform);
        const Samples wave = note.strike().listen(0.2);
        EXPECT_NEAR(strength_at(wave, 0) / 2 / peak_of(wave), c.mean, 0.01) << c.waveform;
        EXPECT_NEAR(strength_at(wave, a4) / peak_of(wave), c.fundamental, 0.01) << c.waveform;
    }
}

TEST(Opl2, TheModulatorBendsOrJoinsTheCarrier) {
    const auto harmonics = [](int feedback_connection) {
        Note note;
        note.modulator(opl2::character, Note::held | 5).modulator(opl2::attack_decay, 0xF0);
        note.modulator(opl2::level, 32).write(opl2::feedback_connection, feedback_connection);
        const Samples wave = note.strike().listen(0.2);
        std::array<double, 11> strengths{};
        for (int n = 1; n <= 10; ++n) {
            strengths[n] = strength_at(wave, n * a4) / strength_at(wave, a4);
        }
        return strengths;
    };
    // At -24 dB the modulator swings the phase by 1.59 radians: sidebands of J1 / J0 = 1.23.
    const auto bent = harmonics(0);
    EXPECT_NEAR(bent[4], 1.23, 0.03);
    EXPECT_NEAR(bent[6], 1.23, 0.03);
    EXPECT_LT(bent[5], 0.001);

    const auto joined = harmonics(1);
    EXPECT_NEAR(decibels(joined[5]), -24, 0.1);
    EXPECT_LT(joined[6] + joined[10], 0.001);

    // Feedback 5 swings it by 0.2 radians, which gives it a second harmonic of half that.
    const auto fed_back = harmonics(5 << 1 | 1);
    EXPECT_NEAR(fed_back[10] / fed_back[5], 0.1, 0.01);
}

TEST(Opl2, TheEnvelopeRisesDecaysHoldsAndIsReleased) {
    // Attack 4 takes 353 ms; decay and release 4 fall by 96 dB in 4.9 s; sustain 4 is -12 dB.
    Note note;
    note.carrier(opl2::character, Note::held | 15).carrier(opl2::attack_decay, 0x44);
    note.carrier(opl2::sustain_release, 0x44).strike(0x241, 1);
    const Samples wave = note.listen(2);
    const int full = peak_of(wave);
    const auto level_at = [&](Samples samples, double time) {
        return decibels(1.0 * peak_of(between(samples, time, time + 0.004)) / full);
    };
    EXPECT_LT(level_at(wave, 0.1), -20);
    EXPECT_NEAR(level_at(wave, 0.353), 0, 0.3);
    EXPECT_NEAR(level_at(wave, 0.66), -6, 0.3);
    EXPECT_NEAR(level_at(wave, 1.9), -12, 0.3);

    note.write(opl2::frequency_high, 1 << 2 | 2);
    EXPECT_NEAR(level_at(note.listen(5), 0.614), -24, 0.3);
    EXPECT_TRUE(note.machine.opl2().is_silent());
}

TEST(Opl2, ANoteThatIsNotHeldDiesAwaySoonerWhenHighAndKeyScaled) {
    const auto length = [](int character) {
        Note note;
        note.carrier(opl2::character, character).carrier(opl2::sustain_release, 0x06);
        return seconds_sounding(note.strike(0x100, 4).listen(1));
    };
    // Block 4 adds two quarters to the rate, or eight with key scaling.
    EXPECT_NEAR(length(0x01) / length(0x11), 4 / 1.5, 0.1);
}

TEST(Opl2, TremoloAndVibratoHaveTwoDepths) {
    const struct {
        int depth;
        double decibels, cents;
    } cases[] = {{0, 1, 7}, {0xC0, 4.8, 14}};
    for (const auto& c : cases) {
        Note note;
        note.write(opl2::depth, c.depth).carrier(opl2::character, 0xC0 | Note::held | 8);
        const Samples wave = note.strike().listen(1);
        std::vector<double> peaks;
        std::vector<double> pitches;
        for (int piece = 0; piece < 450; ++piece) {
            peaks.push_back(peak_of(wave.subspan(piece * 100, 100)));
            pitches.push_back(pitch_of(wave.subspan(piece * 100, 200)));
        }
        EXPECT_NEAR(decibels(std::ranges::max(peaks) / std::ranges::min(peaks)), c.decibels, 0.3);
        EXPECT_NEAR(600 * std::log2(std::ranges::max(pitches) / std::ranges::min(pitches)), c.cents,
                    1.5);
    }
}

} // namespace
} // namespace brackmoor::pc
