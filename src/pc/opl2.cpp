#include "pc/opl2.h"

#include "host/host.h"

#include <algorithm>
#include <cmath>

namespace brackmoor::pc {

namespace {

/// Four channels at their loudest fill the range.
constexpr float channel_loudness = 0.25F;
/// How far a modulator at full level pushes its carrier's phase.
constexpr float modulation_cycles = 4;

constexpr double tremolo_hertz = 3.7;
constexpr double vibrato_hertz = 6.1;
/// Tremolo and vibrato move in steps of this length.
constexpr std::size_t wobble_samples = 128;

/// Rises from 0 to 1 and falls back, once a cycle.
double triangle(double cycles) {
    return 2 * std::abs(cycles - std::round(cycles));
}

} // namespace

void Opl2::write(int number, u8 value) {
    const u8 before = registers_.at(number);
    registers_[number] = value;
    may_sound_ = true;

    const int index = number - opl2::frequency_high;
    constexpr u8 key_bit = high_byte(opl2::key_on);
    if (index < 0 || index >= opl2::channel_count || ((before ^ value) & key_bit) == 0) {
        return;
    }
    for (Opl2Operator* unit : {&channels_[index].modulator, &channels_[index].carrier}) {
        if ((value & key_bit) != 0) {
            unit->key_on();
        } else {
            unit->key_off();
        }
    }
}

void Opl2::render(std::span<float> mix) {
    while (may_sound_ && !mix.empty()) {
        const auto piece = mix.first(std::min(mix.size(), wobble_samples));
        const Opl2Wobble wobble_now = wobble();
        may_sound_ = false;
        for (int channel = 0; channel < opl2::channel_count; ++channel) {
            if (is_sounding(channel)) {
                render_channel(channel, wobble_now, piece);
                may_sound_ = true;
            }
        }
        samples_rendered_ += piece.size();
        mix = mix.subspan(piece.size());
    }
}

u16 Opl2::frequency_word(int channel) const {
    return make_word(registers_[opl2::frequency_low + channel],
                     registers_[opl2::frequency_high + channel]);
}

Opl2Pitch Opl2::pitch(int channel) const {
    const int word = frequency_word(channel) & opl2::pitch_mask;
    return {word % (1 << opl2::block_shift), word >> opl2::block_shift};
}

bool Opl2::adds_operators(int channel) const {
    return (registers_[opl2::feedback_connection + channel] & 1) != 0;
}

bool Opl2::is_sounding(int channel) const {
    const Channel& units = channels_[channel];
    // At F-number 0 the wave stands still, and nothing is heard of it.
    return pitch(channel).number != 0 &&
           (!units.carrier.is_spent() || (adds_operators(channel) && !units.modulator.is_spent()));
}

Opl2OperatorRegisters Opl2::operator_registers(int offset) const {
    const bool any_waveform = (registers_[opl2::test] & opl2::enable_waveforms) != 0;
    return {.character = registers_[opl2::character + offset],
            .level = registers_[opl2::level + offset],
            .attack_decay = registers_[opl2::attack_decay + offset],
            .sustain_release = registers_[opl2::sustain_release + offset],
            .waveform = any_waveform ? registers_[opl2::waveform + offset] : u8{0}};
}

Opl2Wobble Opl2::wobble() const {
    const double seconds = static_cast<double>(samples_rendered_) / host::samples_per_second;
    const double tremolo_decibels = (registers_[opl2::depth] & opl2::deep_tremolo) != 0 ? 4.8 : 1;
    const double vibrato_cents = (registers_[opl2::depth] & opl2::deep_vibrato) != 0 ? 14 : 7;
    const double cents = vibrato_cents * (2 * triangle(seconds * vibrato_hertz) - 1);
    return {static_cast<float>(tremolo_decibels * triangle(seconds * tremolo_hertz)),
            static_cast<float>(std::exp2(cents / 1200))};
}

void Opl2::render_channel(int index, Opl2Wobble wobble, std::span<float> mix) {
    Channel channel = channels_[index]; // a copy stays in registers: `mix` cannot alias it
    channel.modulator.prepare(operator_registers(opl2::modulator_offset(index)), pitch(index),
                              wobble);
    channel.carrier.prepare(operator_registers(opl2::carrier_offset(index)), pitch(index), wobble);

    // Feedback 7 pushes the modulator by two cycles, and each step below by half as much.
    const int feedback = registers_[opl2::feedback_connection + index] >> 1 & 7;
    const float feedback_cycles = feedback == 0 ? 0 : std::ldexp(2.0F, feedback - 7);
    const bool adds = adds_operators(index);

    auto& [newer, older] = channel.last_modulation;
    for (float& sample : mix) {
        const float modulation =
            channel.modulator.next_sample((newer + older) * (feedback_cycles / 2));
        older = newer;
        newer = modulation;
        const float output = adds ? modulation + channel.carrier.next_sample(0)
                                  : channel.carrier.next_sample(modulation * modulation_cycles);
        sample += channel_loudness * output;
    }
    channels_[index] = channel;
}

} // namespace brackmoor::pc
