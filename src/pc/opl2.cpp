#include "pc/opl2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brackmoor::pc {

namespace {

/// Four channels at their loudest fill the range.
constexpr float channel_loudness = 0.25F;

// The slow oscillators count the chip's samples. The vibrato has eight positions of 1,024 samples
// (6.1 Hz); the tremolo climbs 105 steps of 64 samples and comes down again (3.7 Hz), a level a
// step when deep and a level every four when shallow.
constexpr int vibrato_shift = 10;
constexpr int tremolo_shift = 6;
constexpr int tremolo_positions = 210;
constexpr int deep_tremolo_shift = 2;
constexpr int shallow_tremolo_shift = 4;

int tremolo_at(u64 clock, bool deep) {
    const auto position = static_cast<int>((clock >> tremolo_shift) % tremolo_positions);
    const int climb = std::min(position, tremolo_positions - 1 - position);
    return climb >> (deep ? deep_tremolo_shift : shallow_tremolo_shift);
}

// The resampling filter: a windowed sinc, which passes what can be heard and stops what would
// fold back from beyond the host's half rate. Its coefficients are kept for so many steps
// between two of the chip's samples, and the steps between are interpolated.
constexpr int filter_steps = 128;
constexpr double filter_cutoff_hertz = 22'000;
constexpr int taps = Opl2::filter_taps;

using FilterRow = std::array<float, taps>;

/// Row r weighs the chip's latest samples, oldest first, for a moment r / filter_steps of a
/// sample past the latest, taps / 2 samples late.
const std::array<FilterRow, filter_steps + 1>& filter_rows() {
    static const auto table = [] {
        constexpr double pi = std::numbers::pi;
        constexpr double cutoff = 2 * filter_cutoff_hertz / opl2::samples_per_second;
        std::array<FilterRow, filter_steps + 1> rows{};
        for (int step = 0; step <= filter_steps; ++step) {
            double sum = 0;
            for (int tap = 0; tap < taps; ++tap) {
                const double time = 1.0 * step / filter_steps + (taps - 1 - tap) - taps / 2.0;
                const double x = pi * cutoff * time;
                const double sinc = x == 0 ? 1 : std::sin(x) / x;
                const double span = 2 * pi * time / taps;
                const double window = 0.42 + 0.5 * std::cos(span) + 0.08 * std::cos(2 * span);
                rows[step][tap] = static_cast<float>(sinc * window);
                sum += sinc * window;
            }
            for (float& weight : rows[step]) {
                weight = static_cast<float>(weight / sum);
            }
        }
        return rows;
    }();
    return table;
}

/// The filter's output at `share` of the way from one row to the next.
float filter(std::span<const float, taps> samples, const FilterRow& row, const FilterRow& next,
             float share) {
    FilterRow weights;
    for (int tap = 0; tap < taps; ++tap) {
        weights[tap] = row[tap] + share * (next[tap] - row[tap]);
    }
    // In separate sums, which the compiler may work out side by side.
    constexpr int lanes = 8;
    std::array<float, lanes> sums{};
    for (int tap = 0; tap < taps; tap += lanes) {
        for (int lane = 0; lane < lanes; ++lane) {
            sums[lane] += samples[tap + lane] * weights[tap + lane];
        }
    }
    float total = 0;
    for (const float sum : sums) {
        total += sum;
    }
    return total;
}

} // namespace

void Opl2::write(int number, u8 value) {
    const u8 before = registers_.at(number);
    registers_[number] = value;
    may_sound_ = true;
    prepared_ = false;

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
    while (!mix.empty()) {
        const auto piece = mix.first(std::min<std::size_t>(mix.size(), longest_piece));
        mix = mix.subspan(piece.size());
        const int reach = fraction_ + static_cast<int>(piece.size()) * opl2::samples_per_second;
        const int count = reach / host::samples_per_second;
        if (!may_sound_ && !echoing_) {
            clock_ += count;
            fraction_ = reach % host::samples_per_second;
            continue;
        }
        render_chip(count);
        resample(piece);
        // The latest samples become the filter's memory for the next piece.
        std::copy_n(chip_samples_.begin() + count, taps - 1, chip_samples_.begin());
        echoing_ = std::ranges::any_of(std::span(chip_samples_).first(taps - 1),
                                       [](float sample) { return sample != 0; });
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

Opl2OperatorRegisters Opl2::operator_registers(int offset) const {
    const bool any_waveform = (registers_[opl2::test] & opl2::enable_waveforms) != 0;
    return {.character = registers_[opl2::character + offset],
            .level = registers_[opl2::level + offset],
            .attack_decay = registers_[opl2::attack_decay + offset],
            .sustain_release = registers_[opl2::sustain_release + offset],
            .waveform = any_waveform ? registers_[opl2::waveform + offset] : u8{0}};
}

void Opl2::prepare() {
    const Opl2Mode mode{.deep_vibrato = (registers_[opl2::depth] & opl2::deep_vibrato) != 0,
                        .note_select = (registers_[opl2::note_select] & opl2::split_at_bit_8) != 0};
    for (int index = 0; index < opl2::channel_count; ++index) {
        Channel& channel = channels_[index];
        channel.modulator.prepare(operator_registers(opl2::modulator_offset(index)), pitch(index),
                                  mode);
        channel.carrier.prepare(operator_registers(opl2::carrier_offset(index)), pitch(index),
                                mode);
    }
    prepared_ = true;
}

void Opl2::render_chip(int count) {
    if (!prepared_) {
        prepare();
    }
    const bool deep = (registers_[opl2::depth] & opl2::deep_tremolo) != 0;
    for (int i = 0; i < count; ++i) {
        tremolo_[i] = static_cast<u8>(tremolo_at(clock_ + i, deep));
    }
    const auto sums = std::span(sums_).first(count);
    std::ranges::fill(sums, 0);
    may_sound_ = false;
    for (int channel = 0; channel < opl2::channel_count; ++channel) {
        render_channel(channel, sums);
    }
    clock_ += count;

    constexpr float scale = channel_loudness / Opl2Operator::loudest_output;
    std::ranges::transform(sums, chip_samples_.begin() + (taps - 1),
                           [](i32 sum) { return static_cast<float>(sum) * scale; });
}

void Opl2::render_channel(int index, std::span<i32> sums) {
    Channel channel = channels_[index]; // a copy stays in registers
    Opl2Operator& modulator = channel.modulator;
    Opl2Operator& carrier = channel.carrier;
    const bool adds = adds_operators(index);
    // At F-number 0 the wave stands still, and nothing is heard of it.
    const bool heard =
        pitch(index).number != 0 && (!carrier.is_spent() || (adds && !modulator.is_spent()));
    if (!heard && modulator.is_still() && carrier.is_still()) {
        return;
    }
    may_sound_ = true;

    const int count = static_cast<int>(sums.size());
    if (!heard) {
        for (int i = 0; i < count; ++i) {
            modulator.advance_envelope(clock_ + i);
            carrier.advance_envelope(clock_ + i);
        }
        channels_[index] = channel;
        return;
    }

    // Feedback 7 pushes the modulator by up to two cycles, and each step below by half as much.
    const int feedback = registers_[opl2::feedback_connection + index] >> 1 & 7;
    const int feedback_mask = feedback == 0 ? 0 : ~0;
    const int feedback_shift = 9 - feedback;
    auto& [newer, older] = channel.last_modulation;
    for (int i = 0; i < count; ++i) {
        const u64 clock = clock_ + i;
        const int tremolo = tremolo_[i];
        const auto vibrato = static_cast<int>(clock >> vibrato_shift & 7);
        modulator.advance_envelope(clock);
        carrier.advance_envelope(clock);
        const int push = (newer + older) >> feedback_shift & feedback_mask;
        const int modulation = modulator.next_output(push, tremolo, vibrato);
        older = newer;
        newer = modulation;
        const int output = carrier.next_output(adds ? 0 : modulation, tremolo, vibrato);
        sums[i] += adds ? modulation + output : output;
    }
    channels_[index] = channel;
}

void Opl2::resample(std::span<float> mix) {
    const auto& rows = filter_rows();
    int latest = taps - 2; // the chip's latest sample before this piece
    for (float& sample : mix) {
        fraction_ += opl2::samples_per_second;
        latest += fraction_ / host::samples_per_second;
        fraction_ %= host::samples_per_second;

        const float step = static_cast<float>(fraction_) * filter_steps / host::samples_per_second;
        const auto row = static_cast<int>(step);
        const float share = step - static_cast<float>(row);
        const auto samples = std::span(chip_samples_).subspan(latest + 1 - taps).first<taps>();
        sample += filter(samples, rows[row], rows[row + 1], share);
    }
}

} // namespace brackmoor::pc
