#include "pc/opl2_operator.h"

#include "host/host.h"

#include <cmath>
#include <numbers>

namespace brackmoor::pc {

namespace {

constexpr double chip_samples_per_second = 49'716;

constexpr u8 tremolo_bit = 0x80;
constexpr u8 vibrato_bit = 0x40;
constexpr u8 sustain_bit = 0x20;
constexpr u8 scale_rates_bit = 0x10;

constexpr std::array<double, 16> multipliers{0.5, 1, 2,  3,  4,  5,  6,  7,
                                             8,   9, 10, 10, 12, 12, 15, 15};

constexpr double decibels_per_level = 0.75;
constexpr double decibels_per_sustain_level = 3;

// How long the envelope takes over its whole range at rate 1; each rate above halves it.
constexpr double slowest_attack_seconds = 2.826;
constexpr double slowest_decay_seconds = 39.28;
constexpr int top_rate = 15;
constexpr double top_speed = 1 << (top_rate - 1);

constexpr int high_nibble(u8 byte) {
    return byte >> 4;
}

constexpr int low_nibble(u8 byte) {
    return byte & 0x0F;
}

/// How many times faster than rate 1 an envelope moves. High notes add quarters to the rate.
double envelope_speed(int rate, int extra_quarters) {
    if (rate == 0) {
        return 0;
    }
    const int quarters = std::min(rate * 4 + extra_quarters, top_rate * 4);
    return (1 << (quarters / 4 - 1)) * (1 + quarters % 4 / 4.0);
}

/// The level that an operator loses on high notes.
double key_scale_decibels(int setting, Opl2Pitch pitch) {
    constexpr std::array<double, 4> decibels_per_octave{0, 3, 1.5, 6};
    const int coarse_number = pitch.number >> 6;
    if (setting == 0 || coarse_number == 0) {
        return 0;
    }
    const double octaves_too_high = std::log2(coarse_number) + pitch.block - 4;
    return decibels_per_octave[setting] * std::max(octaves_too_high, 0.0);
}

double sustain_decibels(int level) {
    return decibels_per_sustain_level * (level == 15 ? 31 : level);
}

} // namespace

void Opl2Operator::key_on() {
    stage_ = Stage::attack;
    phase_ = 0;
}

void Opl2Operator::prepare(const Opl2OperatorRegisters& registers, Opl2Pitch pitch,
                           Opl2Wobble wobble) {
    const auto has = [&](u8 bit) { return (registers.character & bit) != 0; };
    wave_ = &waves()[registers.waveform % waves().size()];

    const double hertz = (pitch.number << pitch.block) * chip_samples_per_second / (1 << 20) *
                         multipliers[low_nibble(registers.character)] *
                         (has(vibrato_bit) ? wobble.vibrato_ratio : 1);
    phase_step_ = static_cast<u32>(static_cast<u64>(hertz / host::samples_per_second * 0x1p32));

    attenuation_ = decibels_per_level * (registers.level & 0x3F) +
                   key_scale_decibels(registers.level >> 6, pitch) +
                   (has(tremolo_bit) ? wobble.tremolo_decibels : 0);

    const int half_octaves = pitch.block * 2 + (pitch.number >> 9);
    const int extra_quarters = has(scale_rates_bit) ? half_octaves : half_octaves / 4;
    const auto fall_per_sample = [&](int rate) {
        return silence * envelope_speed(rate, extra_quarters) /
               (slowest_decay_seconds * host::samples_per_second);
    };
    const double attack_speed = envelope_speed(high_nibble(registers.attack_decay), extra_quarters);
    attack_share_ = attack_speed == top_speed
                        ? 1
                        : std::log(silence / attack_overshoot + 1) * attack_speed /
                              (slowest_attack_seconds * host::samples_per_second);
    decay_step_ = fall_per_sample(low_nibble(registers.attack_decay));
    sustain_level_ = sustain_decibels(high_nibble(registers.sustain_release));
    release_step_ = fall_per_sample(low_nibble(registers.sustain_release));
    sustain_step_ = has(sustain_bit) ? 0 : release_step_;
}

const std::array<Opl2Operator::Wave, 4>& Opl2Operator::waves() {
    static const auto table = [] {
        std::array<Wave, 4> shapes{};
        for (int i = 0; i < wave_length; ++i) {
            const auto sine = static_cast<float>(std::sin(2 * std::numbers::pi * i / wave_length));
            const bool rising = i % (wave_length / 2) < wave_length / 4;
            shapes[0][i] = sine;
            shapes[1][i] = std::max(sine, 0.0F);
            shapes[2][i] = std::abs(sine);
            shapes[3][i] = rising ? std::abs(sine) : 0;
        }
        return shapes;
    }();
    return table;
}

const Opl2Operator::Gains& Opl2Operator::gains() {
    static const auto table = [] {
        Gains steps{}; // the last one stays 0
        for (int i = 0; i < gain_steps - 1; ++i) {
            steps[i] = std::pow(10.0F, -static_cast<float>(i) / gain_steps_per_decibel / 20);
        }
        return steps;
    }();
    return table;
}

} // namespace brackmoor::pc
