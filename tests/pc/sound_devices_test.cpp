#include "pc/machine.h"
#include "support/fake_host.h"
#include "support/listening.h"

#include <gtest/gtest.h>

#include <limits>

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

double hertz_of(int number, int block, double multiplier = 1) {
    return number * 49'716.0 / (1 << (20 - block)) * multiplier;
}

const double a4 = hertz_of(0x241, 4);

/// A level is a 32nd of a halving.
constexpr double decibels_per_level = 6.0206 / 32;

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
        EXPECT_NEAR(pitch_of(note.listen(0.25)) / hertz_of(c.number, c.block, c.multiplier), 1,
                    0.001)
            << "channel " << note.channel;
    }
}

TEST(Opl2, ItsRateIsResampledWithoutMirrorImages) {
    // A tone of f at the chip's rate has a mirror image at 49,716 Hz - f, which the host's rate
    // would fold down to f - 1,716 Hz, where it would be heard. Whatever can be heard passes.
    for (const int setting : {4, 8, 12}) {
        Note note;
        note.carrier(opl2::character, Note::held | setting).strike(0x3FF, 5);
        const Samples wave = note.listen(0.2);
        const double hertz = hertz_of(0x3FF, 5, setting);
        const double full = 0.25 * std::numeric_limits<i16>::max(); // a channel at its loudest
        EXPECT_NEAR(decibels(strength_at(wave, hertz) / full), 0, 0.1) << hertz;
        EXPECT_LT(decibels(strength_at(wave, hertz - 1716) / full), -60) << hertz;
    }
}

TEST(Opl2, LevelAndKeyScalingAttenuateByTheChipsTable) {
    // The attenuation counts four levels a step. Key scaling goes by the top four bits of the
    // F-number and the block, in steps of its own: 3 dB an octave for setting 1, half that for 2
    // and twice for 3.
    const struct {
        int level, number, block, levels;
    } cases[] = {{1, 0x200, 4, 4},     {32, 0x200, 4, 128},  {0x40 | 16, 0x200, 5, 128},
                 {0x40, 0x1C0, 4, 46}, {0xC0, 0x0C0, 4, 52}, {0xC0, 0x140, 3, 44},
                 {0xC0, 0x3C0, 2, 64}, {0x80, 0x240, 6, 42}, {0xC0, 0x040, 5, 32},
                 {0xC0, 0x3FF, 1, 32}, {0x40, 0x03F, 7, 0},  {0xC0, 0x200, 1, 0}};
    for (const auto& c : cases) {
        const double hertz = hertz_of(c.number, c.block);
        const double full = strength_at(Note().strike(c.number, c.block).listen(0.2), hertz);
        Note note;
        note.carrier(opl2::level, c.level).strike(c.number, c.block);
        EXPECT_NEAR(decibels(strength_at(note.listen(0.2), hertz) / full),
                    -c.levels * decibels_per_level, 0.05)
            << c.level << " " << c.number << " " << c.block;
    }
}

TEST(Opl2, WaveformsNeedTheirEnableBit) {
    // The mean of each shape, and its strength at the note's own pitch, as shares of a sine's.
    constexpr double pi = std::numbers::pi;
    const double full = strength_at(Note().strike().listen(0.2), a4);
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
        EXPECT_NEAR(strength_at(wave, 0) / 2 / full, c.mean, 0.01) << c.waveform;
        EXPECT_NEAR(strength_at(wave, a4) / full, c.fundamental, 0.01) << c.waveform;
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
    // 32 steps down, the modulator's peak is 255 of the 1,024 parts of a cycle: it swings the
    // phase by 1.56 radians, which gives sidebands of J1 / J0 = 1.19.
    const auto bent = harmonics(0);
    EXPECT_NEAR(bent[4], 1.19, 0.01);
    EXPECT_NEAR(bent[6], 1.19, 0.01);
    EXPECT_LT(bent[5], 0.001);

    const auto joined = harmonics(1);
    EXPECT_NEAR(decibels(joined[5]), -128 * decibels_per_level, 0.05);
    EXPECT_LT(joined[6] + joined[10], 0.001);

    // Feedback 5 swings it by 0.2 radians, which gives it a second harmonic of half that.
    const auto fed_back = harmonics(5 << 1 | 1);
    EXPECT_NEAR(fed_back[10] / fed_back[5], 0.1, 0.01);
}

TEST(Opl2, EachStepOfFeedbackDoublesItsSwingAndKeepsTheModulatorInTune) {
    // A modulator heard alone, each a step of feedback higher and a halving quieter. The same
    // swing, an eighth of a cycle, gives the same bright wave, whose second harmonic is
    // J2(2b) / 2b against J1(b) / b, 0.34, for b = pi / 4. Its power stays on the harmonics of its
    // note, but for what folds back from beyond the chip's half rate.
    const struct { int feedback, level; } cases[] = {{5, 16}, {6, 24}, {7, 32}};
    std::vector<double> second_harmonics;
    for (const auto& c : cases) {
        Note note;
        note.carrier(opl2::attack_decay, 0).write(opl2::feedback_connection, c.feedback << 1 | 1);
        note.modulator(opl2::character, Note::held | 1).modulator(opl2::attack_decay, 0xF0);
        const Samples wave =
            between(note.modulator(opl2::level, c.level).strike().listen(0.6), 0.1, 0.6);
        double power = 0;
        for (const i16 sample : wave) {
            power += 1.0 * sample * sample / static_cast<double>(wave.size());
        }
        double harmonic_power = 0;
        for (double hertz = a4; hertz < host::samples_per_second / 2.0; hertz += a4) {
            harmonic_power += std::pow(strength_at(wave, hertz), 2) / 2;
        }
        EXPECT_LT(10 * std::log10(1 - harmonic_power / power), -20) << c.feedback;
        second_harmonics.push_back(strength_at(wave, 2 * a4) / strength_at(wave, a4));
    }
    EXPECT_NEAR(second_harmonics[0], 0.34, 0.01);
    EXPECT_NEAR(second_harmonics[1], second_harmonics[0], 0.01);
    EXPECT_NEAR(second_harmonics[2], second_harmonics[0], 0.01);
}

/// The amplitude of a tone of `hertz` around each point of `wave`, a step apart.
struct LevelTrace {
    static constexpr int window = host::samples_per_second / 200;

    LevelTrace(Samples wave, double hertz, double seconds_apart)
        : step(std::max<std::size_t>(std::lround(seconds_apart * host::samples_per_second), 1)),
          step_seconds(static_cast<double>(step) / host::samples_per_second) {
        for (std::size_t at = 0; at + window <= wave.size(); at += step) {
            levels.push_back(strength_at(wave.subspan(at, window), hertz));
        }
    }

    /// When the level first passes `decibels` relative to `full`, in seconds from the start.
    /// Each level is that of the middle of its window.
    double seconds_to(double decibels, double full) const {
        const double goal = full * std::pow(10, decibels / 20);
        const bool rising = levels.front() < goal;
        for (std::size_t i = 1; i < levels.size(); ++i) {
            if ((levels[i] >= goal) == rising) {
                const double share = (goal - levels[i - 1]) / (levels[i] - levels[i - 1]);
                return (static_cast<double>(i - 1) + share) * step_seconds +
                       0.5 * window / host::samples_per_second;
            }
        }
        return 0;
    }

    std::size_t step;
    double step_seconds;
    std::vector<double> levels;
};

TEST(Opl2, DecayAndReleaseKeepTheChipsPace) {
    // At rate 1 the envelope crosses its whole range, 96.3 dB, in 2^21 of the chip's samples;
    // each rate above is twice as fast, and high notes add quarters to the rate. So a release at
    // rate 8, F-number 512 and block 4 falls by 20 dB in 45.6 ms.
    const struct {
        int rate, number, block, character;
        bool release;
        double seconds;
    } cases[] = {{8, 0x200, 4, 0, true, 0.0456},
                 {1, 0x3FF, 1, 0, true, 20 / 96.33 * (1 << 21) / 49'716.0},
                 {4, 0x100, 6, 0x10, false, 0.1368},
                 {6, 0x300, 5, 0, false, 0.1825}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Note note;
        note.carrier(opl2::character, c.character | (c.release ? Note::held : 0) | 15);
        note.carrier(opl2::attack_decay, c.release ? 0xF0 : 0xF0 | c.rate);
        note.carrier(opl2::sustain_release, c.release ? c.rate : 0xF0);
        const double hertz = hertz_of(c.number, c.block, 15);
        Note held;
        held.carrier(opl2::character, Note::held | 15).strike(c.number, c.block);
        const double full = strength_at(held.listen(0.05), hertz);
        note.strike(c.number, c.block);
        if (c.release) {
            note.listen(0.05);
            note.write(opl2::frequency_high, c.block << 2 | c.number >> 8);
        }
        const LevelTrace trace(note.listen(c.seconds * 1.2), hertz, c.seconds / 500);
        EXPECT_NEAR(trace.seconds_to(-20, full) / c.seconds, 1, 0.015);
    }
}

TEST(Opl2, TheEnvelopeRisesDecaysHoldsAndIsReleased) {
    // Attack 4 takes 355 ms; decay 4 falls by 12 dB, to sustain 4, in 659 ms; release 4 falls by
    // 24 dB more in 1.31 s.
    Note note;
    note.carrier(opl2::character, Note::held | 15).carrier(opl2::attack_decay, 0x44);
    note.carrier(opl2::sustain_release, 0x44).strike(0x241, 1);
    const double hertz = hertz_of(0x241, 1, 15);
    const LevelTrace trace(note.listen(2.5), hertz, 0.002);
    const double full = std::ranges::max(trace.levels);
    const auto level_at = [&](double time) {
        return decibels(trace.levels[std::lround(time / trace.step_seconds)] / full);
    };
    EXPECT_LT(level_at(0.1), -20);
    EXPECT_NEAR(level_at(0.36), 0, 0.3);
    EXPECT_NEAR(level_at(0.36 + 0.659 / 2), -6, 0.3);
    EXPECT_NEAR(level_at(2.4), -12, 0.1);

    note.write(opl2::frequency_high, 1 << 2 | 2);
    EXPECT_NEAR(LevelTrace(note.listen(2), hertz, 0.002).seconds_to(-36, full), 1.314, 0.01);
    note.listen(7);
    EXPECT_TRUE(note.machine.opl2().is_silent());
}

TEST(Opl2, SlowAttacksReachTheirLevelOnTime) {
    // Each step of an attack closes an eighth of the way to full, so it is quick at first: attack
    // 4 takes 355 ms in all, but only a third of that to reach -20 dB.
    const struct {
        int rate;
        double decibels, seconds;
    } cases[] = {{2, -20, 0.4738}, {4, -20, 0.1185}, {4, -3, 0.2523}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Note note;
        note.carrier(opl2::character, Note::held | 15).carrier(opl2::attack_decay, c.rate << 4);
        const double hertz = hertz_of(0x241, 1, 15);
        const LevelTrace trace(note.strike(0x241, 1).listen(c.seconds * 4), hertz, 0.0005);
        EXPECT_NEAR(trace.seconds_to(c.decibels, trace.levels.back()), c.seconds, 0.003);
    }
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

TEST(Opl2, TremoloHasTwoDepths) {
    const struct {
        int depth;
        double decibels;
    } cases[] = {{0, 1.125}, {opl2::deep_tremolo, 4.875}};
    for (const auto& c : cases) {
        Note note;
        note.write(opl2::depth, c.depth).carrier(opl2::character, 0x80 | Note::held | 8);
        const LevelTrace trace(note.strike().listen(1), 8 * a4, 0.0001);
        const auto [lowest, highest] = std::ranges::minmax(trace.levels);
        EXPECT_NEAR(decibels(highest / lowest), c.decibels, 0.03) << c.depth;
    }
}

TEST(Opl2, VibratoMovesTheFNumberByItsTopBits) {
    // It swings by F-number / 128, and by half as much, rounded down, when shallow.
    const struct {
        int number, block, depth, swing;
    } cases[] = {{0x241, 5, opl2::deep_vibrato, 4}, {0x241, 5, 0, 2},
                 {0x3FF, 4, opl2::deep_vibrato, 7}, {0x3FF, 4, 0, 3},
                 {0x0C0, 6, opl2::deep_vibrato, 1}, {0x0C0, 6, 0, 0}};
    for (const auto& c : cases) {
        Note note;
        note.write(opl2::depth, c.depth).carrier(opl2::character, 0x40 | Note::held | 1);
        const Samples wave = note.strike(c.number, c.block).listen(0.4);
        std::vector<double> pitches;
        for (std::size_t at = 0; at + 800 <= wave.size(); at += 50) {
            pitches.push_back(pitch_of(wave.subspan(at, 800)));
        }
        const auto [lowest, highest] = std::ranges::minmax(pitches);
        EXPECT_NEAR(c.number * (highest - lowest) / (highest + lowest), c.swing, 0.15)
            << c.number << " " << c.depth;
    }
}

} // namespace
} // namespace brackmoor::pc
