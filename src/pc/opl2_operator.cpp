#include "pc/opl2_operator.h"

#include <cmath>
#include <numbers>

namespace brackmoor::pc {

namespace {

constexpr u8 tremolo_bit = 0x80;
constexpr u8 vibrato_bit = 0x40;
constexpr u8 sustain_bit = 0x20;
constexpr u8 scale_rates_bit = 0x10;
constexpr u8 attenuation_bits = 0x3F; ///< of the level register, below its two key-scaling bits
constexpr int key_scaling_shift = 6;

/// Twice the multiplier of each setting, so that the half is whole.
constexpr std::array<int, 16> double_multipliers{1,  2,  4,  6,  8,  10, 12, 14,
                                                 16, 18, 20, 20, 24, 24, 30, 30};

constexpr int levels_per_attenuation_step = 4; // 0.75 dB
constexpr int levels_per_sustain_step = 16;    // 3 dB
constexpr int quietest_sustain = 31;           // what sustain 15 means
constexpr int instant_attack_rate = 60;        // and above

constexpr int high_nibble(u8 byte) {
    return byte >> 4;
}

constexpr int low_nibble(u8 byte) {
    return byte & 0x0F;
}

/// The key scaling of level at 1.5 dB an octave, in levels, by the top four bits of the F-number
/// in block 7. Each block below takes 8 off, down to 0.
constexpr std::array<int, 16> key_scale_in_block_7{0,  24, 32, 37, 40, 43, 45, 47,
                                                   48, 50, 51, 52, 53, 54, 55, 56};

/// The levels that an operator loses on high notes: setting 1 is 3 dB an octave, 2 is 1.5 dB
/// and 3 is 6 dB.
int key_scale_levels(int setting, Opl2Pitch pitch) {
    constexpr std::array<int, 4> shifts{0, 1, 0, 2};
    constexpr int per_block = 8;
    const int levels =
        std::max(key_scale_in_block_7[pitch.number >> 6] - per_block * (7 - pitch.block), 0);
    return setting == 0 ? 0 : levels << shifts[setting];
}

/// How far the vibrato moves the F-number at each of its eight positions: by its top three bits
/// at the peaks and half of that, rounded down, on the way; all of it halved first when shallow.
int vibrato_offset(int number, int position, bool deep) {
    const int peak = number >> 7 >> (deep ? 0 : 1);
    const int size = position % 4 == 0 ? 0 : position % 4 == 2 ? peak : peak >> 1;
    return position < 4 ? size : -size;
}

} // namespace

void Opl2Operator::key_on() {
    stage_ = Stage::attack;
    phase_ = 0;
}

void Opl2Operator::prepare(const Opl2OperatorRegisters& registers, Opl2Pitch pitch, Opl2Mode mode) {
    const auto has = [&](u8 bit) { return (registers.character & bit) != 0; };
    wave_ = &waves()[registers.waveform % waves().size()];

    const int multiplier = double_multipliers[low_nibble(registers.character)];
    for (int position = 0; position < std::ssize(phase_steps_); ++position) {
        const int offset =
            has(vibrato_bit) ? vibrato_offset(pitch.number, position, mode.deep_vibrato) : 0;
        phase_steps_[position] =
            static_cast<u32>((((pitch.number + offset) << pitch.block) * multiplier) >> 1);
    }

    attenuation_ = levels_per_attenuation_step * (registers.level & attenuation_bits) +
                   key_scale_levels(registers.level >> key_scaling_shift, pitch);
    tremolo_mask_ = has(tremolo_bit) ? ~0 : 0;

    // High notes add to every rate: a quarter for each half octave with key scaling, else a
    // quarter for every two octaves.
    const int half_octaves = pitch.block * 2 + (pitch.number >> (mode.note_select ? 8 : 9) & 1);
    const int extra_quarters = has(scale_rates_bit) ? half_octaves : half_octaves / 4;
    const auto rate = [&](int setting) {
        return static_cast<u8>(setting == 0 ? 0 : std::min(setting * 4 + extra_quarters, 63));
    };
    const int release = rate(low_nibble(registers.sustain_release));
    rates_ = {rate(high_nibble(registers.attack_decay)), rate(low_nibble(registers.attack_decay)),
              static_cast<u8>(has(sustain_bit) ? 0 : release), static_cast<u8>(release)};
    attacks_at_once_ = rates_[0] >= instant_attack_rate;

    const int sustain = high_nibble(registers.sustain_release);
    sustain_level_ = levels_per_sustain_step * (sustain == 15 ? quietest_sustain : sustain);
}

const std::array<Opl2Operator::Wave, 4>& Opl2Operator::waves() {
    static const auto table = [] {
        constexpr int quarter = 1 << (phase_bits - 2);
        constexpr u16 unheard = 0x1FFF;
        std::array<u16, quarter> rising{}; // the first quarter of a sine, as attenuations
        for (int i = 0; i < quarter; ++i) {
            const double sine = std::sin((i + 0.5) * std::numbers::pi / (2 * quarter));
            rising[i] = static_cast<u16>(std::lround(-std::log2(sine) * 256));
        }
        std::array<Wave, 4> shapes{};
        for (int i = 0; i < (1 << phase_bits); ++i) {
            const int part = i / quarter;
            const u16 point = rising[part % 2 == 0 ? i % quarter : quarter - 1 - i % quarter];
            const bool second_half = part >= 2;
            shapes[0][i] = second_half ? point | negative : point;
            shapes[1][i] = second_half ? unheard : point;
            shapes[2][i] = point;
            shapes[3][i] = part % 2 == 0 ? point : unheard;
        }
        return shapes;
    }();
    return table;
}

const std::array<u16, Opl2Operator::deepest_attenuation + 1>& Opl2Operator::powers() {
    static const auto table = [] {
        std::array<u16, deepest_attenuation + 1> loudness{};
        for (int i = 0; i <= deepest_attenuation; ++i) {
            const auto fraction =
                static_cast<int>(std::lround((std::exp2((255 - i % 256) / 256.0) - 1) * 1024));
            loudness[i] = static_cast<u16>((fraction + 1024) * 2 >> (i / 256));
        }
        return loudness;
    }();
    return table;
}

} // namespace brackmoor::pc
